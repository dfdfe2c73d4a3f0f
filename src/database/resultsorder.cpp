#include "resultsorder.h"

#include <QByteArray>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QJsonValue>
#include <QLocale>

#include <algorithm>
#include <utility>
#include <vector>

#include "commonfunc.h"

namespace {

int rankOf(const QString &name)
{
    return commonFunc::m_mapProject.value(name, 0);
}

// Through Qt's JSON classes: any text.
QString orderThroughDocument(const QByteArray &utf8)
{
    const QJsonDocument document = QJsonDocument::fromJson(utf8);
    const QJsonArray items = document.array(); // no document or an object: empty
    if (items.isEmpty())
        return QString();

    // Look every rank up once; an element that is no object, or has no text
    // "N", reads as the empty name, which the table does not list: rank 0.
    std::vector<std::pair<int, QJsonValue>> ranked;
    ranked.reserve(size_t(items.size()));
    for (const QJsonValue &item : items)
        ranked.emplace_back(rankOf(item.toObject().value(QLatin1String("N")).toString()), item);
    std::stable_sort(ranked.begin(), ranked.end(),
                     [](const auto &a, const auto &b) { return a.first < b.first; });

    QJsonArray sorted;
    for (const auto &entry : ranked)
        sorted.append(entry.second);
    return QString::fromUtf8(QJsonDocument(sorted).toJson());
}

// The usual results text (an array of flat objects: texts without escapes,
// numbers, true/false/null and non-empty arrays of those) rewritten straight
// from its bytes into what the JSON classes would write: members in key
// order, numbers as they print them, Qt's indentation. Parsing every text
// into JSON values and printing them again was most of a cloud fetch's
// local work. Anything else gives false, and the caller takes the JSON
// classes' way.
class DirectOrder
{
public:
    explicit DirectOrder(const QByteArray &text)
        : p(text.constData())
        , end(text.constData() + text.size())
        , size(text.size())
    {
    }

    bool run(QByteArray &out)
    {
        struct Item
        {
            int rank;
            std::vector<std::pair<QByteArray, QByteArray>> members; // key, written value (at depth 2)
        };
        std::vector<Item> items;
        space();
        if (!take('['))
            return false;
        space();
        if (peek(']'))
            return false; // no items: the caller gives the empty text
        for (;;) {
            space();
            if (!take('{'))
                return false;
            Item item;
            item.rank = 0;
            space();
            if (peek('}'))
                return false;
            for (;;) {
                space();
                QByteArray key;
                if (!string(key) || !ascii(key))
                    return false; // keys sort as the JSON classes sort them only when plain
                space();
                if (!take(':'))
                    return false;
                space();
                QByteArray value;
                const char *valueStart = p;
                if (peek('[')) {
                    if (!array(value))
                        return false;
                } else if (!scalar(value)) {
                    return false;
                }
                if (key == "\"N\"" && *valueStart == '"')
                    item.rank = rankOf(QString::fromUtf8(value.constData() + 1, value.size() - 2));
                item.members.emplace_back(std::move(key), std::move(value));
                space();
                if (take(','))
                    continue;
                if (take('}'))
                    break;
                return false;
            }
            std::sort(item.members.begin(), item.members.end(),
                      [](const auto &a, const auto &b) { return a.first < b.first; });
            for (size_t i = 1; i < item.members.size(); ++i)
                if (item.members[i - 1].first == item.members[i].first)
                    return false; // a repeated key: the JSON classes decide which one stays
            items.push_back(std::move(item));
            space();
            if (take(','))
                continue;
            if (take(']'))
                break;
            return false;
        }
        space();
        if (p != end)
            return false;

        std::stable_sort(items.begin(), items.end(), [](const Item &a, const Item &b) { return a.rank < b.rank; });
        out.reserve(size * 2 + 64);
        out += "[\n";
        for (size_t i = 0; i < items.size(); ++i) {
            out += "    {\n";
            const auto &members = items[i].members;
            for (size_t m = 0; m < members.size(); ++m) {
                out += "        ";
                out += members[m].first;
                out += ": ";
                out += members[m].second;
                out += m + 1 < members.size() ? ",\n" : "\n";
            }
            out += i + 1 < items.size() ? "    },\n" : "    }\n";
        }
        out += "]\n";
        return true;
    }

private:
    void space()
    {
        while (p < end && (*p == ' ' || *p == '\n' || *p == '\r' || *p == '\t'))
            ++p;
    }
    bool peek(char c) const { return p < end && *p == c; }
    bool take(char c)
    {
        if (!peek(c))
            return false;
        ++p;
        return true;
    }

    // A text without escapes or control characters, quotes included.
    bool string(QByteArray &out)
    {
        const char *start = p;
        if (!take('"'))
            return false;
        while (p < end && *p != '"') {
            const unsigned char c = static_cast<unsigned char>(*p);
            if (c < 0x20 || c == '\\')
                return false;
            ++p;
        }
        if (!take('"'))
            return false;
        out = QByteArray(start, int(p - start));
        return true;
    }

    static bool ascii(const QByteArray &text)
    {
        for (char c : text)
            if (static_cast<unsigned char>(c) >= 0x80)
                return false;
        return true;
    }

    bool scalar(QByteArray &out)
    {
        if (peek('"'))
            return string(out);
        for (const char *word : {"true", "false", "null"}) {
            const int n = int(qstrlen(word));
            if (end - p >= n && qstrncmp(p, word, uint(n)) == 0) {
                p += n;
                out = QByteArray(word, n);
                return true;
            }
        }
        return number(out);
    }

    // Written as the JSON classes write it: an integer as itself, any other
    // number as the shortest form of its double. A plain decimal of at most
    // 15 significant digits ending in a non-zero digit already is that form.
    bool number(QByteArray &out)
    {
        const char *start = p;
        const bool negative = take('-');
        const char *intStart = p;
        if (take('0')) {
        } else if (p < end && *p >= '1' && *p <= '9') {
            while (p < end && *p >= '0' && *p <= '9')
                ++p;
        } else {
            return false;
        }
        const int intDigits = int(p - intStart);
        const bool leadingZero = *intStart == '0';
        int fracDigits = 0;
        const char *fracStart = nullptr;
        if (take('.')) {
            fracStart = p;
            while (p < end && *p >= '0' && *p <= '9')
                ++p;
            fracDigits = int(p - fracStart);
            if (fracDigits == 0)
                return false;
        }
        bool exponent = false;
        if (p < end && (*p == 'e' || *p == 'E')) {
            exponent = true;
            ++p;
            if (p < end && (*p == '+' || *p == '-'))
                ++p;
            const char *expStart = p;
            while (p < end && *p >= '0' && *p <= '9')
                ++p;
            if (p == expStart)
                return false;
        }
        if (p < end && !(*p == ',' || *p == ']' || *p == '}' || *p == ' ' || *p == '\n' || *p == '\r' || *p == '\t'))
            return false;
        const QByteArray token = QByteArray::fromRawData(start, int(p - start));

        if (!exponent && !fracStart) {
            // Beyond 15 digits a double may no longer hold it.
            if (intDigits > 15 || (negative && leadingZero))
                return false;
            out = QByteArray(start, int(p - start));
            return true;
        }
        if (!exponent && fracDigits <= 15 && fracStart[fracDigits - 1] != '0') {
            const int significant = leadingZero ? fracDigits : intDigits + fracDigits;
            if (significant <= 15 && (!leadingZero || fracStart[0] != '0')) {
                out = QByteArray(start, int(p - start));
                return true;
            }
        }
        bool ok = false;
        const double d = token.toDouble(&ok);
        if (!ok || !qIsFinite(d) || d == 0)
            return false; // zeros keep their sign questions for the JSON classes
        out = QByteArray::number(d, 'g', QLocale::FloatingPointShortest);
        return true;
    }

    // A non-empty array of scalars, written at depth 2.
    bool array(QByteArray &out)
    {
        take('[');
        space();
        if (peek(']'))
            return false;
        out = "[\n";
        for (;;) {
            space();
            QByteArray value;
            if (!scalar(value))
                return false;
            out += "            ";
            out += value;
            space();
            if (take(',')) {
                out += ",\n";
                continue;
            }
            if (take(']'))
                break;
            return false;
        }
        out += "\n        ]";
        return true;
    }

    const char *p;
    const char *end;
    const int size;
};

} // namespace

QString orderTestResults(const QString &testresults)
{
    const QByteArray utf8 = testresults.toUtf8();
    QByteArray direct;
    if (DirectOrder(utf8).run(direct))
        return QString::fromUtf8(direct);
    return orderThroughDocument(utf8);
}
