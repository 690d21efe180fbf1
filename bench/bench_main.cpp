// Runs the benchmarks and prints each comparison as a ratio of the times.

#include "drawing/frame_style.h"

#include <QApplication>

#include <benchmark/benchmark.h>

#include <cstdio>
#include <map>
#include <string>

// Defined in bench_world.cpp, beside the stream writer that it compares with.
bool worldTextsAgree();

namespace {

// Prints the usual console report and keeps one time for each benchmark name, which printRatio()
// compares once the runs are over.
class RatioReporter : public benchmark::ConsoleReporter
{
public:
    void ReportRuns(const std::vector<Run> &runs) override
    {
        ConsoleReporter::ReportRuns(runs);
        // With repetitions, the median of each benchmark stands for it.
        for (const Run &run : runs) {
            const bool median = run.run_type == Run::RT_Aggregate && run.aggregate_name == "median";
            // The accumulated time covers all iterations: 2 s over 1000 of them is kept as 0.002.
            // Iteration runs reported before the median are overwritten by it, as they share its
            // function name.
            if ((median || run.run_type == Run::RT_Iteration) && run.iterations > 0)
                m_seconds[run.run_name.function_name] =
                    run.real_accumulated_time / double(run.iterations);
        }
    }

    void printRatio(const std::string &ours, const std::string &reference, double target) const
    {
        const auto a = m_seconds.find(ours);
        const auto b = m_seconds.find(reference);
        // A command-line filter can leave out either benchmark; there is then no ratio to print.
        if (a == m_seconds.end() || b == m_seconds.end())
            return;
        const double ratio = a->second / b->second;
        std::printf("%-20s / %-30s = %5.2f", ours.c_str(), reference.c_str(), ratio);
        // A target of 0 means none: just the ratio is printed.
        if (target > 0)
            std::printf("   (target at most %.2f: %s)", target, ratio <= target ? "met" : "missed");
        std::printf("\n");
    }

private:
    std::map<std::string, double> m_seconds;
};

} // namespace

int main(int argc, char *argv[])
{
    // Set before QApplication, which reads it when constructed; a platform chosen by the user
    // stays.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    useFrameStyle(app); // as main() does: the window is measured as the program shows it
    // Takes the library's own flags out of argv.
    benchmark::Initialize(&argc, argv);
    if (!worldTextsAgree()) {
        std::fprintf(stderr, "the two world writers do not write the same bytes\n");
        return 1;
    }
    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    std::printf("\n");
    reporter.printRatio("BM_WorldText_Ours", "BM_WorldText_QXmlStreamWriter", 0);
    reporter.printRatio("BM_Save_Ours", "BM_Save_Floor", 1.2);
    reporter.printRatio("BM_WorldReading_Ours", "BM_WorldReading_QXmlStreamReader", 0);
    reporter.printRatio("BM_Startup_Ours", "BM_Startup_Floor", 1.3);
    reporter.printRatio("BM_Open_Ours", "BM_Open_Floor", 1.2);
    benchmark::Shutdown();
    return 0;
}
