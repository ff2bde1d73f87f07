#pragma once

// Our curve export read back the way the program imports a file: the lab-file
// reader takes the table and guesses its voltage and current columns; the
// other columns are found by the names the export gives them.
#include "labfile/ColumnGuess.h"
#include "labfile/ImportError.h"
#include "labfile/TableReader.h"
#include "measure/CurvePoint.h"

#include <cmath>
#include <istream>
#include <optional>
#include <string>
#include <string_view>
#include <variant>

// The points, or why the file did not read back as our export.
inline std::variant<measure::Curve, std::string> ReadBackExport(std::istream& in)
{
    auto read = labfile::ReadTable(in);
    if (const auto* error = std::get_if<labfile::ImportError>(&read))
        return labfile::ImportErrorMessage(*error);
    const labfile::Table& table = std::get<labfile::Table>(read);
    const auto named = [&](std::string_view label) -> const labfile::TableColumn* {
        for (const labfile::TableColumn& column : table.columns)
            if (column.label == label)
                return &column;
        return nullptr;
    };
    const labfile::ColumnChoice choice = labfile::GuessColumns(table);
    if (choice.pairs.empty())
        return std::string("no voltage and current guessed");
    const labfile::TableColumn& voltage = table.columns[choice.pairs.front().voltage];
    const labfile::TableColumn& current = table.columns[choice.pairs.front().current];
    if (voltage.label != "voltage_V" || current.label != "current_pA")
        return "guessed " + voltage.label + " and " + current.label;
    const labfile::TableColumn* uncertainty = named("uncertainty_pA");
    const labfile::TableColumn* collector = named("collector_electrons");
    const labfile::TableColumn* seconds = named("simulated_s");
    const labfile::TableColumn* retarding = named("retarding_V");
    if (!uncertainty || !collector || !seconds)
        return std::string("a column of the export is missing");

    measure::Curve curve;
    for (size_t row = 0; row < table.lines.size(); ++row) {
        measure::CurvePoint point;
        point.voltage = voltage.values[row];
        point.current = current.values[row];
        point.uncertainty = uncertainty->values[row];
        // Unknowns are written as empty fields.
        if (!std::isnan(collector->values[row]))
            point.collector = static_cast<int64_t>(collector->values[row]);
        if (!std::isnan(seconds->values[row]))
            point.seconds = seconds->values[row];
        if (retarding)
            point.retarding = retarding->values[row];
        curve.push_back(point);
    }
    return curve;
}
