#pragma once

#include "labfile/ColumnGuess.h"
#include "labfile/ImportError.h"
#include "labfile/Table.h"

#include <QObject>
#include <QString>

#include <atomic>
#include <functional>
#include <memory>
#include <stop_token>
#include <thread>
#include <variant>

// A measured table read and its columns guessed.
struct LoadedTable {
    std::shared_ptr<const labfile::Table> table;
    labfile::ColumnChoice guess;
};

// Why a table was not read: the file would not open or read (with the
// system's reason in the user's words), or the reader refused it.
struct LoadFailure {
    enum Kind { Open, Read, Table } kind = Read;
    QString reason;
    labfile::ImportError error;
};

// Reads a measured table away from the window's thread, so that a large
// file does not hold up a running animation; the result is handed back on
// the window's thread.
class TableLoader final : public QObject {
public:
    using Done = std::function<void(std::variant<LoadedTable, LoadFailure> result)>;

    explicit TableLoader(Done done);
    ~TableLoader() override;

    // Starts reading; a read already going on is given up.
    void Start(const QString& path);
    void Cancel();
    bool Running() const { return running_; }
    // Share of the file read, 0 .. 1; the table is parsed after 1.
    double Progress() const;

private:
    std::variant<LoadedTable, LoadFailure> Load(const QString& path, std::stop_token stop);

    Done done_;
    bool running_ = false;
    int generation_ = 0; // a result from a read given up is not handed back
    std::atomic<int64_t> read_{0};
    std::atomic<int64_t> size_{1};
    std::jthread thread_;
};
