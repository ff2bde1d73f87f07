#include "JustifiedText.h"

#include <QStringList>

#include <limits>

namespace justify {

namespace {

// A part of a word between two break points.
struct Piece {
    QString text;
    bool endsWord;
};

std::vector<Piece> Pieces(const QString& marked)
{
    std::vector<Piece> result;
    for (const QString& word : marked.split(' ', Qt::SkipEmptyParts)) {
        QString part;
        for (const QChar c : word) {
            if (c == '|') {
                result.push_back({part, false});
                part.clear();
                continue;
            }
            part += c;
            if (c == '-') {
                result.push_back({part, false});
                part.clear();
            }
        }
        if (part.isEmpty())
            result.back().endsWord = true;
        else
            result.push_back({part, true});
    }
    return result;
}

// The words of a line made of pieces [first, last); a line that ends inside
// a word gets a hyphen unless the word has its own there.
QStringList WordsOf(const std::vector<Piece>& all, size_t first, size_t last)
{
    QStringList words;
    QString word;
    for (size_t i = first; i < last; ++i) {
        word += all[i].text;
        if (all[i].endsWord) {
            words << word;
            word.clear();
        }
    }
    if (!word.isEmpty())
        words << (word.endsWith('-') ? word : word + '-');
    return words;
}

double AdvanceWidth(const QStringList& words, const QFontMetricsF& metrics)
{
    double sum = 0;
    for (const QString& word : words)
        sum += metrics.horizontalAdvance(word);
    return sum;
}

// Places the words of a line from the left edge; a full line's spaces are
// widened so that its last word ends at the right edge.
Line Place(const QStringList& words, const QFontMetricsF& metrics, double width, bool full)
{
    const qsizetype gaps = words.size() - 1;
    const double space =
        full && gaps > 0 ? (width - AdvanceWidth(words, metrics)) / double(gaps) : metrics.horizontalAdvance(' ');
    Line line;
    double x = 0;
    for (const QString& word : words) {
        line.push_back({word, x});
        x += metrics.horizontalAdvance(word) + space;
    }
    return line;
}

constexpr double HyphenPenalty = 16; // as much as 4 px more in every space

} // namespace

std::vector<Line> SetParagraph(const QString& marked, const QFontMetricsF& metrics, double width)
{
    const std::vector<Piece> all = Pieces(marked);
    const size_t n = all.size();
    const double space = metrics.horizontalAdvance(' ');
    constexpr double Impossible = std::numeric_limits<double>::infinity();

    // cost[b]: least total badness of setting pieces [0, b); from[b]: where
    // the last of those lines starts. A line's badness is the square of the
    // extra width each of its spaces takes; the last line takes none.
    std::vector<double> cost(n + 1, Impossible);
    std::vector<size_t> from(n + 1, 0);
    cost[0] = 0;
    for (size_t b = 1; b <= n; ++b) {
        for (size_t a = b; a-- > 0;) {
            if (cost[a] == Impossible)
                continue;
            const QStringList words = WordsOf(all, a, b);
            const double natural = AdvanceWidth(words, metrics) + space * double(words.size() - 1);
            if (natural > width && b - a > 1)
                break; // starting earlier only makes the line longer
            double badness = 0;
            if (b < n) {
                const double slack = width - natural;
                const double perGap = words.size() > 1 ? slack / double(words.size() - 1) : slack;
                badness = perGap * perGap + (all[b - 1].endsWord ? 0 : HyphenPenalty);
            }
            if (cost[a] + badness < cost[b]) {
                cost[b] = cost[a] + badness;
                from[b] = a;
            }
        }
    }

    std::vector<size_t> ends;
    for (size_t b = n; b > 0; b = from[b])
        ends.insert(ends.begin(), b);
    std::vector<Line> lines;
    size_t start = 0;
    for (size_t end : ends) {
        lines.push_back(Place(WordsOf(all, start, end), metrics, width, end < n));
        start = end;
    }
    return lines;
}

} // namespace justify
