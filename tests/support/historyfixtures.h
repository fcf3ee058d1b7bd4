#pragma once

#include <QByteArray>
#include <QDate>
#include <QString>

#include <initializer_list>
#include <vector>

// History files for tests and benchmarks, written record by record.
namespace Fixtures {

// A compact way to write a history file in a test: one draw per entry.
struct Draw {
    QDate date;
    std::vector<int> numbers;  // seven numbers, then optionally the super digit
};
void writeHistory(const QString& path, std::initializer_list<Draw> draws);
void writeHistory(const QString& path, const std::vector<Draw>& draws);

// A long, realistic history for benchmarks and pictures: `count` Saturday
// and Wednesday draws from `first` on, seven distinct numbers and a super
// digit each from a fixed seed. `next` receives the day after the last draw.
QByteArray randomHistory(const QDate& first, int count, QDate* next = nullptr);
QByteArray historyBytes(std::initializer_list<Draw> draws);
QByteArray historyBytes(const std::vector<Draw>& draws);

}  // namespace Fixtures
