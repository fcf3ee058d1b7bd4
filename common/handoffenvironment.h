#pragma once

// The analyser starts Pagorex with the shop password as the script's TEXT2.
// A command line is visible to every local user (ps, /proc/<pid>/cmdline),
// so the analyser passes an empty TEXT2 argument and the value in this
// variable of the child's environment; Pagorex takes it from there and
// removes it from its own environment before it starts anything.
namespace HandoffEnvironment {

inline constexpr const char* Text2Variable = "PAGOREX_TEXT2";

}  // namespace HandoffEnvironment
