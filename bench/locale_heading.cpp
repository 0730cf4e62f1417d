// The heading's cost: the first one in a locale (ICU's pattern generator loads the locale's date
// data, once per locale and calendar) beside Qt's long format for the same locale, and each one
// after it. Each iteration of a "first" benchmark takes a locale not used before.
#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QDate>
#include <QLocale>
#include <vector>

#include "sorvel/forms/Locale.h"

using namespace Sorvel;

namespace {

const TDateTime Day = EncodeDate(2027, 1, 15);

std::vector<QLocale> Locales()
{
    static const std::vector<QLocale> All = [] {
        std::vector<QLocale> Out;
        for (const QLocale& L :
             QLocale::matchingLocales(QLocale::AnyLanguage, QLocale::AnyScript, QLocale::AnyTerritory))
            if (L.language() != QLocale::C) Out.push_back(L);
        return Out;
    }();
    return All;
}

void FirstHeading(benchmark::State& State)
{
    const std::vector<QLocale> All = Locales();
    size_t Next = 0;
    for (auto _ : State) benchmark::DoNotOptimize(TLocale(All[Next++].name().toStdString()).DateText(Day));
}

void QtLongDate(benchmark::State& State)
{
    const std::vector<QLocale> All = Locales();
    size_t Next = 0;
    for (auto _ : State) {
        const QLocale& L = All[Next++];
        benchmark::DoNotOptimize(L.toString(QDate(2027, 1, 15), L.dateFormat(QLocale::LongFormat)));
    }
}

void HeadingAgain(benchmark::State& State)
{
    const TLocale German("de_DE");
    for (auto _ : State) benchmark::DoNotOptimize(German.DateText(Day));
}

}  // namespace

// One pass over the locales Qt knows (the same names, so the same count for both).
BENCHMARK(FirstHeading)->Iterations(500)->Unit(benchmark::kMicrosecond);
BENCHMARK(QtLongDate)->Iterations(500)->Unit(benchmark::kMicrosecond);
BENCHMARK(HeadingAgain)->Unit(benchmark::kMicrosecond);

int main(int argc, char** argv)
{
    QCoreApplication App(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
}
