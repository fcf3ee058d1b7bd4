/*
 * Runs the shared script queue cases on an editor of type PlainTextBuffer.
 */
#include "automaton/script/plaintexteditor.h"
#include "tests/automaton/script/skriptschlange_faelle.h"

INSTANTIATE_TYPED_TEST_SUITE_P(ImSpeicher, SkriptschlangeTest, PlainTextBuffer);
