#pragma once

#include "tests/support/fixtures.h"
#include "tests/support/historyfixtures.h"

#include <QDate>

// A small history over August 2013: Saturday, Wednesday, a Tuesday (which
// only the general weekday filter lets through), Saturday and a Sunday.
namespace Historie {

inline const QDate kSa1(2013, 8, 3), kMi(2013, 8, 7), kDi(2013, 8, 13), kSa2(2013, 8, 17),
    kSo(2013, 8, 25);

inline void schreiben(const QString& pfad) {
    Fixtures::writeHistory(pfad, {{kSa1, {3, 9, 17, 20, 31, 44, 49, 5}},
                                  {kMi, {1, 2, 3, 4, 5, 6, 7}},
                                  {kDi, {10, 11, 12, 13, 14, 15, 16}},
                                  {kSa2, {3, 17, 22, 31, 40, 45, 49}},
                                  {kSo, {8, 9, 10, 11, 12, 13, 14}}});
}

}  // namespace Historie
