#include "TableLoader.h"

#include "SafeFile.h"
#include "labfile/TableReader.h"
#include "labfile/TextDecoding.h"

#include <QFile>
#include <QMetaObject>

#include <algorithm>

namespace {

constexpr int64_t ChunkBytes = 1024 * 1024;

} // namespace

TableLoader::TableLoader(Done done) : done_(std::move(done)) {}

TableLoader::~TableLoader()
{
    Cancel();
}

void TableLoader::Start(const QString& path)
{
    Cancel();
    read_ = 0;
    size_ = 1;
    running_ = true;
    const int generation = generation_;
    // The thread gets its own copy of everything it reads; the table it
    // makes is handed over whole.
    thread_ = std::jthread([this, path, generation](std::stop_token stop) {
        auto result = Load(path, stop);
        if (stop.stop_requested())
            return;
        QMetaObject::invokeMethod(
            this,
            [this, generation, result = std::move(result)]() mutable {
                if (generation != generation_)
                    return;
                running_ = false;
                done_(std::move(result));
            },
            Qt::QueuedConnection);
    });
}

void TableLoader::Cancel()
{
    if (thread_.joinable()) {
        thread_.request_stop();
        thread_.join();
    }
    ++generation_;
    running_ = false;
}

double TableLoader::Progress() const
{
    return std::clamp(static_cast<double>(read_) / static_cast<double>(size_), 0.0, 1.0);
}

std::variant<LoadedTable, LoadFailure> TableLoader::Load(const QString& path, std::stop_token stop)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return LoadFailure{LoadFailure::Open, FileErrorReason(file, false), {}};
    size_ = std::max<int64_t>(1, file.size());
    labfile::TextDecoder decoder;
    if (file.size() <= labfile::MaxTableBytes)
        decoder.Reserve(file.size());
    QByteArray chunk(ChunkBytes, Qt::Uninitialized);
    int64_t total = 0;
    for (;;) {
        if (stop.stop_requested())
            return LoadFailure{};
        // One byte past the limit is enough to know the file is too large.
        const int64_t got = file.read(chunk.data(), std::min(ChunkBytes, labfile::MaxTableBytes + 1 - total));
        if (got < 0)
            return LoadFailure{LoadFailure::Read, FileErrorReason(file, false), {}};
        if (got == 0)
            break;
        total += got;
        read_ = total;
        if (total > labfile::MaxTableBytes)
            return LoadFailure{LoadFailure::Table, {}, {labfile::ImportFault::TooLarge, 0, {}}};
        if (auto error = decoder.Feed(std::string_view(chunk.constData(), static_cast<size_t>(got))))
            return LoadFailure{LoadFailure::Table, {}, std::move(*error)};
    }
    auto decoded = decoder.Finish();
    if (auto* error = std::get_if<labfile::ImportError>(&decoded))
        return LoadFailure{LoadFailure::Table, {}, std::move(*error)};
    auto read = labfile::ReadTableText(std::move(std::get<labfile::DecodedText>(decoded)));
    if (auto* error = std::get_if<labfile::ImportError>(&read))
        return LoadFailure{LoadFailure::Table, {}, std::move(*error)};
    auto table = std::make_shared<const labfile::Table>(std::move(std::get<labfile::Table>(read)));
    const labfile::ColumnChoice guess = labfile::GuessColumns(*table);
    return LoadedTable{std::move(table), guess};
}
