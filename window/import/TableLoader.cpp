#include "TableLoader.h"

#include "labfile/TableReader.h"
#include "labfile/TextDecoding.h"
#include "shared/SafeFile.h"

#include <QFile>

#include <algorithm>

namespace {

constexpr int64_t ChunkBytes = 1024 * 1024;

} // namespace

void TableLoader::Start(const QString& path)
{
    // Each read has a progress of its own: one given up may still be writing its own.
    progress_ = std::make_shared<ReadProgress>();
    job_.Start<LoadResult>([path, progress = progress_](base::StopToken stop) { return Load(path, *progress, stop); },
                           done_);
}

double TableLoader::Progress() const
{
    return std::clamp(static_cast<double>(progress_->read) / static_cast<double>(progress_->size), 0.0, 1.0);
}

LoadResult TableLoader::Load(const QString& path, ReadProgress& progress, const base::StopToken& stop)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return LoadFailure{LoadFailure::Open, FileErrorReason(file, false), {}};
    progress.size = std::max<int64_t>(1, file.size());
    labfile::TextDecoder decoder;
    if (file.size() <= labfile::MaxTableBytes)
        decoder.Reserve(file.size());
    QByteArray chunk(ChunkBytes, Qt::Uninitialized);
    int64_t total = 0;
    for (;;) {
        if (stop.StopRequested())
            return LoadFailure{LoadFailure::Table, {}, {labfile::ImportFault::Cancelled}};
        // One byte past the limit is enough to know the file is too large.
        const int64_t got = file.read(chunk.data(), std::min(ChunkBytes, labfile::MaxTableBytes + 1 - total));
        if (got < 0)
            return LoadFailure{LoadFailure::Read, FileErrorReason(file, false), {}};
        if (got == 0)
            break;
        total += got;
        progress.read = total;
        if (total > labfile::MaxTableBytes)
            return LoadFailure{LoadFailure::Table, {}, {labfile::ImportFault::TooLarge}};
        if (auto error = decoder.Feed(std::string_view(chunk.constData(), static_cast<size_t>(got))))
            return LoadFailure{LoadFailure::Table, {}, std::move(*error)};
    }
    auto decoded = decoder.Finish();
    if (auto* error = std::get_if<labfile::ImportError>(&decoded))
        return LoadFailure{LoadFailure::Table, {}, std::move(*error)};
    return Parse(std::make_shared<const labfile::DecodedText>(std::move(std::get<labfile::DecodedText>(decoded))), {},
                 stop);
}

void TableLoader::Reread(std::shared_ptr<const labfile::DecodedText> text, const labfile::ReadChoices& choices)
{
    job_.Start<LoadResult>(
        [text = std::move(text), choices](base::StopToken stop) { return Parse(text, choices, stop); }, done_);
}

LoadResult TableLoader::Parse(std::shared_ptr<const labfile::DecodedText> text, const labfile::ReadChoices& choices,
                              const base::StopToken& stop)
{
    auto read = labfile::ReadTableText(*text, stop, choices);
    if (auto* error = std::get_if<labfile::ImportError>(&read))
        return LoadFailure{LoadFailure::Table, {}, std::move(*error)};
    auto table = std::make_shared<const labfile::Table>(std::move(std::get<labfile::Table>(read)));
    const labfile::ColumnChoice guess = labfile::GuessColumns(*table);
    return LoadedTable{std::move(table), guess, std::move(text)};
}
