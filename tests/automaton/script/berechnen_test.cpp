/*
 * Checks the evaluation of integer expressions given as text: a table of expressions and expected
 * result strings runs through one parameterised test. Operators apply strictly from left to right,
 * and results are text in the signed 32-bit range. Blank input and unreadable operands both give
 * "0", so that result alone does not tell an error from a true zero.
 */
#include "automaton/script/berechnen.h"

#include <gtest/gtest.h>

namespace {

struct BerechnenCase {
    const char* name;
    const char* ausdruck;
    const char* ergebnis;
};

// GoogleTest finds this overload through the namespace of BerechnenCase and prints the expression
// for a failing case instead of the raw bytes of the struct.
void PrintTo(const BerechnenCase& c, std::ostream* os) { *os << '"' << c.ausdruck << '"'; }

class BerechnenTest : public ::testing::TestWithParam<BerechnenCase> {};

TEST_P(BerechnenTest, EvaluatesLeftToRight) {
    const BerechnenCase& c = GetParam();
    EXPECT_EQ(Berechnen(QString::fromUtf8(c.ausdruck)), QString::fromUtf8(c.ergebnis)) << c.ausdruck;
}

// A step that cannot be carried out ends the evaluation with the value reached so far. In 2+3/0*5
// the sum is 5, the division stops there and *5 is never applied; 65536*65536 leaves the 32-bit
// range, so 65536 stays and +7 is dropped.
const BerechnenCase kCases[] = {
    {"SingleNumber", "42", "42"},
    {"NegativeNumber", "-42", "-42"},
    {"PlusSign", "+42", "42"},
    {"Empty", "", "0"},
    {"Blanks", "   ", "0"},
    {"Trimmed", "  500 ", "500"},
    {"BlanksAroundOperators", "2 + 3", "5"},
    {"NoPrecedence", "2+3*4", "20"},
    {"TimesNegative", "5*-3", "-15"},
    {"PlusNegative", "10+-3", "7"},
    {"MinusMinus", "5--3", "8"},
    {"SubtractTwice", "2-3-4", "-5"},
    // Only the first occurrence of each operator character is looked at:
    // both minus signs here are either a sign or part of the last operand.
    {"LeadingMinusCannotSplit", "-5-3", "0"},
    {"SecondMinusHidden", "2*-3-4", "0"},
    {"Remainder", "7?3", "1"},
    {"RemainderSignOfDividend", "-7?3", "-1"},
    {"RemainderNegativeDivisor", "7?-3", "1"},
    {"Division", "7/2", "3"},
    {"DivisionTruncatesTowardZero", "-7/2", "-3"},
    {"DivisionByZeroKeepsValue", "10/0", "10"},
    {"RemainderByZeroKeepsValue", "10?0", "10"},
    {"DivisionByZeroStopsEvaluation", "2+3/0*5", "5"},
    {"Word", "wort", "0"},
    {"WordOperand", "2+x", "0"},
    {"DecimalIsNotAnInteger", "2,5", "0"},
    {"DotIsNotAnInteger", "3.5", "0"},
    {"TrailingOperatorAddsNothing", "2+", "2"},
    {"PlusThenSignedOperand", "2++3", "5"},
    {"ElevenOperands", "1+1+1+1+1+1+1+1+1+1+1", "11"},
    // More than eleven operands are evaluated the same way.
    {"TwelveOperands", "1+1+1+1+1+1+1+1+1+1+1+1", "12"},
    {"ManyOperands", "100-1-1-1-1-1-1-1-1-1-1-1-1-1-1-1", "85"},
    {"Int32Max", "2147483647", "2147483647"},
    {"Int32Min", "-2147483648", "-2147483648"},
    {"OperandBeyond32Bit", "2147483648", "0"},
    {"OverflowStopsWithValueBefore", "2147483647+1", "2147483647"},
    {"OverflowOfProductStops", "65536*65536+7", "65536"},
    {"MinDividedByMinusOneStops", "-2147483648/-1", "-2147483648"},
};

// GoogleTest demands unique test names made of letters, digits and underscores, so each new row
// needs such a name.
INSTANTIATE_TEST_SUITE_P(Script, BerechnenTest, ::testing::ValuesIn(kCases),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
