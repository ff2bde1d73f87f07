/*
 * Checks what WriteFileSafely returns and what it leaves on disk: an empty string and the new
 * contents on success, a German reason and the untouched old file on failure. Each test starts
 * from one file with known contents in a temporary folder of its own, which goes when the fixture
 * is destroyed.
 */
#include "shared/SafeFile.h"

#include "FileSizeLimit.h"
#include "QtPrinters.h"
#include "ScratchFiles.h"

#include <QDir>
#include <QFile>
#include <QIODevice>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

class WritingSafely : public testing::Test {
protected:
    void SetUp() override
    {
        // A fatal failure in SetUp makes the test body be skipped.
        ASSERT_TRUE(dir.isValid());
        Put(Old(), "old contents");
    }

    QString Old() const { return dir.filePath("kennlinie.csv"); }
    // Nothing is left behind beside the file itself, such as a half-written copy.
    QStringList Files() const { return QDir(dir.path()).entryList(QDir::Files | QDir::Hidden); }

    QTemporaryDir dir;
};

TEST_F(WritingSafely, ReplacesTheFileOnlyWhenAllWasWritten)
{
    EXPECT_EQ(WriteFileSafely(Old(), "new"), "");
    EXPECT_EQ(Contents(Old()), "new");
    EXPECT_EQ(Files(), QStringList{"kennlinie.csv"});
}

TEST_F(WritingSafely, FailuresKeepTheOldFileAndSayWhy)
{
    struct Row {
        const char* what;
        QString path;
        QString reason;
    };
    const Row rows[] = {
        {"missing folder", dir.filePath("missing/kennlinie.csv"), "den Ordner gibt es nicht"},
        {"a folder", dir.path(), "das ist ein Ordner"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        EXPECT_EQ(WriteFileSafely(row.path, "new"), row.reason);
        EXPECT_EQ(Contents(Old()), "old contents");
        EXPECT_EQ(Files(), QStringList{"kennlinie.csv"});
    }
}

TEST_F(WritingSafely, AFileThatCannotGrowKeepsTheOldOne)
{
    for (const int kilobytes : {1, 64}) {
        SCOPED_TRACE(kilobytes);
        QString reason;
        {
            // The inner block destroys the limit before the checks run; the reason is declared
            // outside so that it outlives the block.
            const FileSizeLimit limit(512);
            reason = WriteFileSafely(Old(), QByteArray(kilobytes * 1024, 'x'));
        }
        EXPECT_EQ(reason, "die Datei wäre zu groß");
        EXPECT_EQ(Contents(Old()), "old contents");
        EXPECT_EQ(Files(), QStringList{"kennlinie.csv"});
    }
}

} // namespace
