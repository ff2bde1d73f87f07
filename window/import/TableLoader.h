#pragma once

#include "background/BackgroundJob.h"
#include "base/StopToken.h"
#include "labfile/ColumnGuess.h"
#include "labfile/ImportError.h"
#include "labfile/Table.h"
#include "labfile/TextDecoding.h"

#include <QString>

#include <atomic>
#include <functional>
#include <memory>
#include <variant>

// A measured table read and its columns guessed, with the text it was read
// from, to read again as the user tells.
struct LoadedTable {
    std::shared_ptr<const labfile::Table> table;
    labfile::ColumnChoice guess;
    std::shared_ptr<const labfile::DecodedText> text;
};

// Why a table was not read: the file would not open or read (with the
// system's reason in the user's words), or the reader refused it.
struct LoadFailure {
    enum Kind { Open, Read, Table } kind = Read;
    QString reason;
    labfile::ImportError error;
};

using LoadResult = std::variant<LoadedTable, LoadFailure>;

// Reads a measured table away from the window's thread, so that a large
// file does not hold up a running animation; the result is handed back on
// the window's thread. A new read or a cancel gives up the one going on
// without waiting for it.
class TableLoader {
public:
    using Done = std::function<void(LoadResult result)>;

    explicit TableLoader(Done done) : done_(std::move(done)) {}

    void Start(const QString& path);
    // Reads a text already decoded again, with the user's delimiter or
    // decimal mark, in place of a read going on.
    void Reread(std::shared_ptr<const labfile::DecodedText> text, const labfile::ReadChoices& choices);
    void Cancel() { job_.Cancel(); }
    bool Running() const { return job_.Running(); }
    // Share of the file read, 0 .. 1; the table is parsed after 1.
    double Progress() const;

private:
    // Bytes read of the file's size, written by the read going on.
    struct ReadProgress {
        std::atomic<int64_t> read{0};
        std::atomic<int64_t> size{1};
    };

    static LoadResult Load(const QString& path, ReadProgress& progress, const base::StopToken& stop);
    static LoadResult Parse(std::shared_ptr<const labfile::DecodedText> text, const labfile::ReadChoices& choices,
                            const base::StopToken& stop);

    Done done_;
    std::shared_ptr<ReadProgress> progress_ = std::make_shared<ReadProgress>();
    BackgroundJob job_; // last: its workers are joined before the rest goes
};
