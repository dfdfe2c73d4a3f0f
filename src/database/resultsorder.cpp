#include "resultsorder.h"

#include <QByteArray>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QJsonValue>
#include <QLocale>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <utility>
#include <vector>

#include "commonfunc.h"

namespace {

int rankOf(const QString& name)
{
    return commonFunc::m_mapProject.value(name, 0);
}

// Through Qt's JSON classes: any text.
QString orderThroughDocument(const QByteArray& utf8)
{
    const QJsonDocument document = QJsonDocument::fromJson(utf8);
    const QJsonArray items = document.array(); // no document or an object: empty
    if (items.isEmpty())
        return QString();

    // Look every rank up once; an element that is no object, or has no text
    // "N", reads as the empty name, which the table does not list: rank 0.
    std::vector<std::pair<int, QJsonValue>> ranked;
    ranked.reserve(size_t(items.size()));
    for (const QJsonValue& item : items)
        ranked.emplace_back(rankOf(item.toObject().value(QLatin1String("N")).toString()), item);
    std::stable_sort(ranked.begin(), ranked.end(), [](const auto& a, const auto& b) { return a.first < b.first; });

    QJsonArray sorted;
    for (const auto& entry : ranked)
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
    explicit DirectOrder(const QByteArray& text)
        : p(text.constData()), end(text.constData() + text.size()), size(text.size())
    { }

    bool run(QByteArray& out)
    {
        // The pieces point into the text (or into a number written anew);
        // the lists are kept per thread, so a text costs no allocation but
        // its result's.
        thread_local State state;
        state.clear();
        m = &state;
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
            Item item {0, int(m->members.size()), 0};
            space();
            if (peek('}'))
                return false;
            for (;;) {
                space();
                Member member;
                if (!string(member.key) || !ascii(member.key))
                    return false; // keys sort as the JSON classes sort them only when plain
                space();
                if (!take(':'))
                    return false;
                space();
                if (peek('[')) {
                    member.first = int(m->elements.size());
                    if (!array(member.count))
                        return false;
                } else if (!scalar(member.value)) {
                    return false;
                }
                if (member.count < 0 && member.key.is("\"N\"") && *member.value.p == '"')
                    item.rank = rankOf(QString::fromUtf8(member.value.p + 1, member.value.n - 2));
                m->members.push_back(member);
                ++item.count;
                space();
                if (take(','))
                    continue;
                if (take('}'))
                    break;
                return false;
            }
            const auto first = m->members.begin() + item.first;
            // Keys order by their text, quotes left out: "a" before "a ".
            const auto byKey = [](const Member& a, const Member& b) { return a.key.inner() < b.key.inner(); };
            std::sort(first, first + item.count, byKey);
            for (int i = 1; i < item.count; ++i)
                if (!byKey(first[i - 1], first[i]))
                    return false; // a repeated key: the JSON classes decide which one stays
            m->items.push_back(item);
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

        std::stable_sort(
            m->items.begin(), m->items.end(), [](const Item& a, const Item& b) { return a.rank < b.rank; });
        out.reserve(size * 2 + 64);
        out.append("[\n", 2);
        for (size_t i = 0; i < m->items.size(); ++i) {
            const Item& item = m->items[i];
            out.append("    {\n", 6);
            for (int k = 0; k < item.count; ++k) {
                const Member& member = m->members[size_t(item.first + k)];
                out.append("        ", 8);
                out.append(member.key.p, member.key.n);
                out.append(": ", 2);
                if (member.count < 0) {
                    out.append(member.value.p, member.value.n);
                } else {
                    out.append("[\n", 2);
                    for (int e = 0; e < member.count; ++e) {
                        const Piece& element = m->elements[size_t(member.first + e)];
                        out.append("            ", 12);
                        out.append(element.p, element.n);
                        if (e + 1 < member.count)
                            out.append(",\n", 2);
                    }
                    out.append("\n        ]", 10);
                }
                if (k + 1 < item.count)
                    out.append(",\n", 2);
                else
                    out.append("\n", 1);
            }
            if (i + 1 < m->items.size())
                out.append("    },\n", 7);
            else
                out.append("    }\n", 6);
        }
        out.append("]\n", 2);
        return true;
    }

private:
    struct Piece
    {
        const char* p = nullptr;
        int n = 0;
        bool is(const char* text) const { return n == int(qstrlen(text)) && memcmp(p, text, size_t(n)) == 0; }
        // A string's text without its quotes.
        Piece inner() const { return Piece {p + 1, n - 2}; }
        bool operator<(const Piece& o) const
        {
            const int c = memcmp(p, o.p, size_t(qMin(n, o.n)));
            return c < 0 || (c == 0 && n < o.n);
        }
    };
    struct Member
    {
        Piece key;
        Piece value;    // a scalar, as written
        int first = 0;  // an array: its elements
        int count = -1; // -1: a scalar
    };
    struct Item
    {
        int rank;
        int first;
        int count;
    };
    struct State
    {
        std::vector<Item> items;
        std::vector<Member> members;
        std::vector<Piece> elements;
        std::vector<QByteArray> numbers; // numbers written anew
        void clear()
        {
            items.clear();
            members.clear();
            elements.clear();
            numbers.clear();
        }
    };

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

    static bool ascii(const Piece& text)
    {
        for (int i = 0; i < text.n; ++i)
            if (static_cast<unsigned char>(text.p[i]) >= 0x80)
                return false;
        return true;
    }

    // A text without escapes or control characters, quotes included.
    bool string(Piece& out)
    {
        const char* start = p;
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
        out = Piece {start, int(p - start)};
        return true;
    }

    bool scalar(Piece& out)
    {
        if (peek('"'))
            return string(out);
        for (const char* word : {"true", "false", "null"}) {
            const int n = int(qstrlen(word));
            if (end - p >= n && memcmp(p, word, size_t(n)) == 0) {
                out = Piece {p, n};
                p += n;
                return true;
            }
        }
        return number(out);
    }

    // Written as the JSON classes write it: an integer as itself, any other
    // number as the shortest digits of its double, without an exponent when
    // the double is whole and of less than 2^64 (1e6 and 1000000.0 as
    // 1000000). A plain decimal of at most 15 significant digits ending in a
    // non-zero digit already is that form.
    bool number(Piece& out)
    {
        const char* start = p;
        const bool negative = take('-');
        const char* intStart = p;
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
        const char* fracStart = nullptr;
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
            const char* expStart = p;
            while (p < end && *p >= '0' && *p <= '9')
                ++p;
            if (p == expStart)
                return false;
        }
        if (p < end && !(*p == ',' || *p == ']' || *p == '}' || *p == ' ' || *p == '\n' || *p == '\r' || *p == '\t'))
            return false;
        out = Piece {start, int(p - start)};

        if (!exponent && !fracStart) {
            // Beyond 15 digits a double may no longer hold it.
            return intDigits <= 15 && !(negative && leadingZero);
        }
        if (!exponent && fracStart[fracDigits - 1] != '0') {
            const int significant = leadingZero ? fracDigits : intDigits + fracDigits;
            if (significant <= 15 && (!leadingZero || fracStart[0] != '0'))
                return true;
        }
        bool ok = false;
        const double d = QByteArray::fromRawData(start, int(p - start)).toDouble(&ok);
        if (!ok || !qIsFinite(d) || d == 0)
            return false; // zeros keep their sign questions for the JSON classes
        const bool whole = std::floor(d) == d && std::abs(d) < 18446744073709551616.0;
        m->numbers.push_back(QByteArray::number(d, whole ? 'f' : 'g', QLocale::FloatingPointShortest));
        out = Piece {m->numbers.back().constData(), m->numbers.back().size()};
        return true;
    }

    // A non-empty array of scalars.
    bool array(int& count)
    {
        take('[');
        space();
        if (peek(']'))
            return false;
        count = 0;
        for (;;) {
            space();
            Piece value;
            if (!scalar(value))
                return false;
            m->elements.push_back(value);
            ++count;
            space();
            if (take(','))
                continue;
            if (take(']'))
                return true;
            return false;
        }
    }

    const char* p;
    const char* end;
    const int size;
    State* m = nullptr;
};

} // namespace

QString orderTestResults(const QString& testresults)
{
    const QByteArray utf8 = testresults.toUtf8();
    QByteArray direct;
    if (DirectOrder(utf8).run(direct))
        return QString::fromUtf8(direct);
    return orderThroughDocument(utf8);
}
