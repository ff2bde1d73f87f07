// Reading a measured table as long as an oscilloscope's: 1,000,000 rows of
// four columns with a preamble, written to a scratch file first. Prints rows
// per second and the peak resident memory of the whole process, then how long
// the import dialog's work on the window's thread takes for such a table: the
// sweeps found for a choice of columns, and the curves made of them.
//   bench_table_read [rows]
#include "labfile/ColumnGuess.h"
#include "labfile/MeasuredCurves.h"
#include "labfile/TableReader.h"

#include <sys/resource.h>
#include <unistd.h>

#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

namespace {

void WriteScopeFile(const std::filesystem::path& path, long rows)
{
    std::ofstream out(path, std::ios::binary);
    out << "Model,DSO-X 1104\nRecord Length," << rows << "\nSample Interval,1e-06\n";
    out << "TIME,CH1,CH2,CH3\n";
    char line[128];
    for (long k = 0; k < rows; ++k) {
        const double ramp = 3.0 * static_cast<double>(k % 20000) / 20000;
        const int length = std::snprintf(line, sizeof line, "%.6e,%.3f,%.4f,%.2f\n", k * 1e-6,
                                         std::sin(ramp * 12.8) + ramp, ramp, 0.01 * static_cast<double>(k % 7));
        out.write(line, length);
    }
}

long PeakKilobytes()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_maxrss;
}

} // namespace

int main(int argc, char* argv[])
{
    const long rows = argc > 1 ? std::atol(argv[1]) : 1'000'000;
    const auto path = std::filesystem::temp_directory_path() / ("kolvane-bench-" + std::to_string(getpid()) + ".csv");
    WriteScopeFile(path, rows);
    const auto bytes = std::filesystem::file_size(path);

    const auto start = std::chrono::steady_clock::now();
    std::ifstream in(path, std::ios::binary);
    const auto result = labfile::ReadTable(in);
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    std::filesystem::remove(path);

    if (const auto* error = std::get_if<labfile::ImportError>(&result)) {
        std::fprintf(stderr, "bench_table_read: %s\n", labfile::ImportErrorMessage(*error).c_str());
        return 1;
    }
    const auto& table = std::get<labfile::Table>(result);
    std::printf("file: %.1f MB, %zu rows of %zu columns\n", static_cast<double>(bytes) / 1e6, table.lines.size(),
                table.columns.size());
    std::printf("read in %.3f s: %.0f rows/s\n", seconds, static_cast<double>(table.lines.size()) / seconds);
    const auto timed = [](auto work) {
        const auto begin = std::chrono::steady_clock::now();
        work();
        return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - begin).count();
    };
    const labfile::ColumnChoice choice = labfile::GuessColumns(table);
    std::vector<labfile::TableSweep> sweeps;
    std::printf("sweeps found in %.1f ms\n", timed([&] { sweeps = labfile::FindSweeps(table, choice); }));
    size_t points = 0;
    const double ms = timed([&] {
        for (const analysis::MeasuredCurve& curve : labfile::MeasuredCurves(table, choice, sweeps, std::nullopt))
            points += curve.volts.size();
    });
    std::printf("%zu sweeps, %zu points made into curves in %.1f ms\n", sweeps.size(), points, ms);
    std::printf("peak resident memory: %.1f MB\n", static_cast<double>(PeakKilobytes()) / 1024);
    return 0;
}
