#include "InfoText.h"

#include <gtest/gtest.h>

#include <QRegularExpression>

#include <map>
#include <set>

namespace {

// Every word of the four sheets with the places its marks allow a break,
// as the lengths of the parts before them.
std::multimap<QString, std::set<qsizetype>> MarkedWords()
{
    std::multimap<QString, std::set<qsizetype>> words;
    for (const InfoText* info :
         {&GermanInfoText(), &EnglishInfoText(), &GermanRealisticInfoText(), &EnglishRealisticInfoText()}) {
        QStringList paragraphs = info->leftParagraphs + info->rightItems;
        paragraphs << info->rightIntroduction;
        for (const QString& paragraph : paragraphs) {
            for (QString word : paragraph.split(' ', Qt::SkipEmptyParts)) {
                word.remove(QRegularExpression(QStringLiteral("[.,;:-]+$")));
                std::set<qsizetype> breaks;
                QString plain;
                for (const QChar c : word) {
                    if (c == '|')
                        breaks.insert(plain.size());
                    else
                        plain += c;
                }
                words.emplace(plain, breaks);
            }
        }
    }
    return words;
}

// A compound breaks where its parts meet or within a part, never where the
// rest would start another word: "Quecksilber-atomen", not "Quecksil-beratomen".
TEST(InfoText, CompoundsBreakOnlyWhereTheyReadWell)
{
    const struct {
        const char* word;
        std::set<qsizetype> allowed; // the lengths before each break
    } rows[] = {
        {"Quecksilberatomen", {5, 11, 14}},
        {"Quecksilberatome", {5, 11, 14}},
        {"Quecksilber", {5, 8}},
        {"Gitteranode", {6}},
        {"Argonatomen", {5, 8}},
    };
    const auto words = MarkedWords();
    for (const auto& row : rows) {
        SCOPED_TRACE(row.word);
        const auto [first, last] = words.equal_range(QString::fromUtf8(row.word));
        ASSERT_NE(first, last) << "on a sheet";
        for (auto it = first; it != last; ++it) {
            for (const qsizetype at : it->second)
                EXPECT_TRUE(row.allowed.contains(at)) << "a break after \"" << it->first.left(at).toStdString() << "\"";
        }
    }
}

} // namespace
