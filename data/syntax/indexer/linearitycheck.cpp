#include "linearitycheck.h"

#include <QHash>
#include <QStringList>

#include <algorithm>
#include <vector>

namespace
{
// Characters that stand for the text a definition meets: letters, digits, spaces, punctuation.
const QString &probes()
{
    static const QString chars = QStringLiteral("aZk09_ \t-.,:;()[]{}<>\"'`#$%&*+/=?@\\^|~!") + QChar(0xe9) + QChar(0xa0) + QChar(0x4e2d);
    return chars;
}

struct Item {
    enum Kind { Atom, Group, Assertion, Opaque } kind = Atom;
    enum GroupKind { Plain, LookAhead, NegativeLookAhead, LookBehind, Other } groupKind = Plain;
    QString text; // the item without its quantifier
    QString quantifier;
    qsizetype offset = 0; // in the pattern
    int min = 1;
    int max = 1; // -1: unbounded
    bool lazy = false;
    bool possessive = false;
    bool inRepeatedGroup = false; // taken from a repeated group at the start of the pattern
    std::vector<std::vector<Item>> alternatives; // of a group

    QString source() const
    {
        return text + quantifier;
    }
    bool once() const
    {
        return min == 1 && max == 1;
    }
};

using Sequence = std::vector<Item>;

class Parser
{
public:
    explicit Parser(const QString &pattern)
        : m_p(pattern)
    {
    }

    bool parse(std::vector<Sequence> &alternatives)
    {
        alternatives = parseAlternatives();
        return m_ok && m_i == m_p.size();
    }

private:
    QChar peek(qsizetype ahead = 0) const
    {
        return m_i + ahead < m_p.size() ? m_p.at(m_i + ahead) : QChar();
    }

    std::vector<Sequence> parseAlternatives()
    {
        std::vector<Sequence> result(1);
        while (m_ok && m_i < m_p.size() && peek() != u')') {
            if (peek() == u'|') {
                ++m_i;
                result.emplace_back();
                continue;
            }
            Item item = parseItem();
            if (!m_ok) {
                break;
            }
            parseQuantifier(item);
            result.back().push_back(std::move(item));
        }
        return result;
    }

    void skipBraced()
    {
        if (peek() == u'{') {
            const auto close = m_p.indexOf(u'}', m_i);
            m_i = close < 0 ? m_p.size() : close + 1;
        }
    }

    Item parseItem()
    {
        Item item;
        const qsizetype start = m_i;
        item.offset = start;
        const QChar c = m_p.at(m_i++);
        if (c == u'\\') {
            const QChar e = peek();
            ++m_i;
            if (e == u'b' || e == u'B' || e == u'A' || e == u'z' || e == u'Z' || e == u'G') {
                item.kind = Item::Assertion;
            } else if (e.isDigit() || e == u'g' || e == u'k' || e == u'Q' || e == u'K' || e == u'E' || e == u'R' || e == u'X' || e == u'C') {
                item.kind = Item::Opaque;
                skipBraced();
            } else if (e == u'p' || e == u'P' || e == u'x' || e == u'o') {
                if (peek() == u'{') {
                    skipBraced();
                } else if (e == u'x') {
                    for (int k = 0; k < 2 && peek().isLetterOrNumber(); ++k) {
                        ++m_i;
                    }
                } else if (e != u'o') {
                    ++m_i;
                }
            } else if (e == u'c') {
                ++m_i;
            }
        } else if (c == u'[') {
            // A class: "]" right after "[" or "[^" is a member; "[:name:]" and escapes nest.
            if (peek() == u'^') {
                ++m_i;
            }
            if (peek() == u']') {
                ++m_i;
            }
            while (m_i < m_p.size() && peek() != u']') {
                if (peek() == u'\\') {
                    m_i += 2;
                } else if (peek() == u'[' && peek(1) == u':') {
                    const auto close = m_p.indexOf(QLatin1String(":]"), m_i + 2);
                    m_i = close < 0 ? m_p.size() : close + 2;
                } else {
                    ++m_i;
                }
            }
            if (m_i >= m_p.size()) {
                m_ok = false;
                return item;
            }
            ++m_i;
        } else if (c == u'(') {
            item.kind = Item::Group;
            if (peek() == u'*') {
                item.kind = Item::Opaque;
                const auto close = m_p.indexOf(u')', m_i);
                m_i = close < 0 ? m_p.size() : close + 1;
                item.text = m_p.mid(start, m_i - start);
                return item;
            }
            if (peek() == u'?') {
                const QChar k = peek(1);
                if (k == u':' || k == u'>') {
                    item.groupKind = k == u':' ? Item::Plain : Item::Other;
                    m_i += 2;
                } else if (k == u'=' || k == u'!') {
                    item.groupKind = k == u'=' ? Item::LookAhead : Item::NegativeLookAhead;
                    m_i += 2;
                } else if (k == u'<' && (peek(2) == u'=' || peek(2) == u'!')) {
                    item.groupKind = Item::LookBehind;
                    m_i += 3;
                } else if (k == u'<' || k == u'P' || k == u'\'') {
                    // A named group: plain for this check.
                    const QChar close = k == u'\'' ? u'\'' : u'>';
                    const auto end = m_p.indexOf(close, m_i + 2);
                    if (end < 0) {
                        m_ok = false;
                        return item;
                    }
                    m_i = end + 1;
                } else if (k == u'#') {
                    const auto close = m_p.indexOf(u')', m_i);
                    m_i = close < 0 ? m_p.size() : close + 1;
                    item.kind = Item::Assertion;
                    item.text = m_p.mid(start, m_i - start);
                    return item;
                } else {
                    // Inline options, "(?i)" or "(?i:...)", and the other group forms.
                    qsizetype j = m_i + 1;
                    while (j < m_p.size() && (m_p.at(j).isLetter() || m_p.at(j) == u'-' || m_p.at(j) == u'^')) {
                        ++j;
                    }
                    if (j < m_p.size() && m_p.at(j) == u')') {
                        m_i = j + 1;
                        item.kind = Item::Assertion;
                        item.text = m_p.mid(start, m_i - start);
                        return item;
                    }
                    item.groupKind = j < m_p.size() && m_p.at(j) == u':' ? Item::Plain : Item::Other;
                    m_i = j + 1;
                }
            }
            item.alternatives = parseAlternatives();
            if (peek() != u')') {
                m_ok = false;
                return item;
            }
            ++m_i;
        } else if (c == u'^' || c == u'$') {
            item.kind = Item::Assertion;
        }
        item.text = m_p.mid(start, m_i - start);
        return item;
    }

    void parseQuantifier(Item &item)
    {
        const qsizetype start = m_i;
        const QChar c = peek();
        if (c == u'*' || c == u'+' || c == u'?') {
            ++m_i;
            item.min = c == u'+' ? 1 : 0;
            item.max = c == u'?' ? 1 : -1;
        } else if (c == u'{') {
            qsizetype j = m_i + 1;
            QString low;
            QString high;
            bool comma = false;
            while (j < m_p.size() && (m_p.at(j).isDigit() || (m_p.at(j) == u',' && !comma))) {
                if (m_p.at(j) == u',') {
                    comma = true;
                } else {
                    (comma ? high : low) += m_p.at(j);
                }
                ++j;
            }
            if (j >= m_p.size() || m_p.at(j) != u'}' || low.isEmpty()) {
                return; // a literal brace
            }
            m_i = j + 1;
            item.min = low.toInt();
            item.max = !comma ? item.min : (high.isEmpty() ? -1 : high.toInt());
        } else {
            return;
        }
        if (peek() == u'?') {
            item.lazy = true;
            ++m_i;
        } else if (peek() == u'+') {
            item.possessive = true;
            ++m_i;
        }
        item.quantifier = m_p.mid(start, m_i - start);
    }

    const QString &m_p;
    qsizetype m_i = 0;
    bool m_ok = true;
};

class Analysis
{
public:
    explicit Analysis(QRegularExpression::PatternOptions options)
        : m_options(options)
    {
    }

    // @p others: the other alternatives of the pattern, as one pattern (empty when there are none).
    QString alternative(Sequence sequence, const QString &others) const
    {
        // Plain groups at the start are part of the sequence; one with alternatives starts each of them.
        // A group repeated at least once is its first pass followed by the group repeated once less.
        for (std::size_t k = 0; k < sequence.size(); ++k) {
            const Item &item = sequence[k];
            if (item.kind == Item::Assertion || (item.kind == Item::Group && isLookAround(item))) {
                continue;
            }
            if (item.kind == Item::Group && item.groupKind == Item::Plain && item.min == 0 && item.max != 1 && !item.possessive) {
                // A repeated group that may be left out: the sequence with one pass or more, and without it.
                Sequence taken = sequence;
                taken[k].min = 1;
                Sequence left(sequence.begin(), sequence.begin() + std::ptrdiff_t(k));
                left.insert(left.end(), sequence.begin() + std::ptrdiff_t(k) + 1, sequence.end());
                // Where the sequence without the group matches at every start of the group ("a " for
                // "(?:\w+\.)*\w+"), a start that fails inside the group succeeds without it.
                bool leftMatches = true;
                const QRegularExpression leftOut(QStringLiteral("(?:") + rest(left, 0) + QStringLiteral(")"), m_options);
                for (const QChar c : startCharacters(item.alternatives)) {
                    leftMatches = leftMatches && leftOut.isValid()
                        && leftOut.match(QString(c) + u' ', 0, QRegularExpression::NormalMatch, QRegularExpression::AnchorAtOffsetMatchOption).hasMatch();
                }
                const QString found = leftMatches ? QString() : alternative(std::move(taken), others);
                return found.isEmpty() ? alternative(std::move(left), others) : found;
            }
            if (item.kind == Item::Group && item.groupKind == Item::Plain && item.min == 1 && !item.possessive) {
                for (std::size_t a = 0; a < item.alternatives.size(); ++a) {
                    const Sequence &inner = item.alternatives[a];
                    Sequence expanded(sequence.begin(), sequence.begin() + std::ptrdiff_t(k));
                    expanded.insert(expanded.end(), inner.begin(), inner.end());
                    if (item.max != 1) {
                        for (auto it = expanded.end() - std::ptrdiff_t(inner.size()); it != expanded.end(); ++it) {
                            it->inRepeatedGroup = true;
                        }
                        Item again = item;
                        again.min = 0;
                        again.max = item.max < 0 ? -1 : item.max - 1;
                        again.quantifier = item.max < 0 ? QStringLiteral("*") : QStringLiteral("{0,%1}").arg(again.max);
                        if (item.lazy) {
                            again.quantifier += u'?';
                        }
                        expanded.push_back(std::move(again));
                    }
                    expanded.insert(expanded.end(), sequence.begin() + std::ptrdiff_t(k) + 1, sequence.end());
                    QStringList siblings;
                    if (!others.isEmpty()) {
                        siblings << others;
                    }
                    for (std::size_t b = 0; b < item.alternatives.size(); ++b) {
                        if (b != a) {
                            siblings << rest(item.alternatives[b], 0);
                        }
                    }
                    const QString found = alternative(std::move(expanded), siblings.join(u'|'));
                    if (!found.isEmpty()) {
                        return found;
                    }
                }
                return QString();
            }
            break;
        }

        QString guard;
        std::size_t k = 0;
        for (; k < sequence.size(); ++k) {
            const Item &item = sequence[k];
            if (item.kind == Item::Assertion) {
                if (item.text == u"^" || item.text == u"\\A" || item.text == u"\\G") {
                    return QString(); // anchored: one start only
                }
            } else if (!(item.kind == Item::Group && isLookAround(item) && item.once())) {
                break;
            }
            guard += item.source();
        }
        // A look-ahead that runs across words is paid for at every attempt, and a rule that can start
        // at a word is attempted at every word.
        QString wordStarts;
        for (std::size_t j = k; j < sequence.size() && sequence[j].kind == Item::Atom; ++j) {
            wordStarts += members(sequence[j].text);
            if (sequence[j].min > 0) {
                break;
            }
        }
        if (std::any_of(wordStarts.begin(), wordStarts.end(), [](QChar c) {
                return c.isLetterOrNumber() || c == u'_';
            })) {
            for (const Item &item : sequence) {
                const QString found = scanAcrossWords(item);
                if (!found.isEmpty()) {
                    return found;
                }
            }
        }

        if (k >= sequence.size() || sequence[k].kind != Item::Atom || sequence[k].min == 0) {
            return QString();
        }
        const Item &first = sequence[k];
        const QString starts = members(first.text);

        // The consuming items from the start on, and those of look-aheads there, each with what follows it.
        // A run in the match itself is passed over by the machine code's search once a start fails in it,
        // unless another alternative matches inside the run and the search begins again after that match:
        // then a start at any character of the run counts. In a look-ahead or a repeated group nothing
        // passes over the run.
        Sequence prefix;
        for (std::size_t j = k; j < sequence.size(); ++j) {
            const Item &item = sequence[j];
            if (item.kind == Item::Atom) {
                if (item.max < 0) {
                    const bool matchInside = matchesInside(others, members(item.text));
                    const QString found = repeat(guard, first, starts, prefix, item, rest(sequence, j + 1), matchInside);
                    if (!found.isEmpty()) {
                        return found;
                    }
                }
                prefix.push_back(item);
            } else if (item.kind == Item::Group && item.groupKind == Item::LookAhead && item.once() && item.alternatives.size() == 1) {
                const Sequence &inner = item.alternatives.front();
                Sequence innerPrefix = prefix;
                for (std::size_t i = 0; i < inner.size(); ++i) {
                    if (inner[i].kind == Item::Atom && inner[i].max < 0) {
                        const QString found = repeat(guard, first, starts, innerPrefix, inner[i], rest(inner, i + 1), true);
                        if (!found.isEmpty()) {
                            return found;
                        }
                    }
                    if (inner[i].kind != Item::Atom && inner[i].kind != Item::Assertion) {
                        break;
                    }
                    if (inner[i].kind == Item::Atom) {
                        innerPrefix.push_back(inner[i]);
                    }
                }
            } else if (item.kind == Item::Group && item.groupKind == Item::Plain && item.max == 1 && item.alternatives.size() == 1) {
                // An optional or single group: a repeat inside it is on the path when the group is taken.
                const Sequence &inner = item.alternatives.front();
                Sequence innerPrefix = prefix;
                for (std::size_t i = 0; i < inner.size() && inner[i].kind == Item::Atom; ++i) {
                    if (inner[i].max < 0) {
                        const QString found = repeat(guard, first, starts, innerPrefix, inner[i], rest(inner, i + 1) + rest(sequence, j + 1), false);
                        if (!found.isEmpty()) {
                            return found;
                        }
                    }
                    innerPrefix.push_back(inner[i]);
                }
                if (item.min > 0) {
                    // What comes after a group that must be taken lies behind what the check followed inside it.
                    break;
                }
            } else if (item.kind == Item::Group && item.groupKind == Item::Plain && item.max != 1 && !item.possessive) {
                // A repeated group: a repeat inside any of its alternatives is on the path, followed by
                // further passes; and an unbounded group of single characters is itself a run.
                const QString after = rest(sequence, j + 1);
                const QString found = repeatedGroup(guard, first, starts, prefix, item, after);
                if (!found.isEmpty()) {
                    return found;
                }
                if (item.min > 0) {
                    // What comes after a group that must be taken lies behind what the check followed inside it.
                    break;
                }
            } else if (item.kind != Item::Assertion && !(item.kind == Item::Group && item.groupKind != Item::Plain && item.groupKind != Item::Other)) {
                // A consuming group or a back reference: what follows is out of this check's sight.
                break;
            }
        }
        return QString();
    }

private:
    QString scanAcrossWords(const Item &item) const
    {
        if (item.kind != Item::Group || (item.groupKind != Item::LookAhead && item.groupKind != Item::NegativeLookAhead) || item.alternatives.size() != 1) {
            return QString();
        }
        for (const Item &inner : item.alternatives.front()) {
            if (inner.kind == Item::Atom && inner.max < 0) {
                const QString inRun = members(inner.text);
                const bool letters = std::any_of(inRun.begin(), inRun.end(), [](QChar c) {
                    return c.isLetter();
                });
                if (letters && inRun.contains(u' ')) {
                    return QStringLiteral("the look-ahead %1 scans across words with the unbounded repeat %2 at every position the rule is tried, "
                                          "and the rule can be tried at every word, so a long line costs its square; bound the repeat")
                        .arg(item.source(), inner.source());
                }
            }
        }
        return QString();
    }

    static bool isLookAround(const Item &item)
    {
        return item.groupKind == Item::LookBehind || item.groupKind == Item::LookAhead || item.groupKind == Item::NegativeLookAhead;
    }

    QString repeatedGroup(const QString &guard, const Item &first, const QString &starts, const Sequence &prefix, const Item &group, const QString &after) const
    {
        const QString again = group.text + QStringLiteral("*");
        QStringList singles; // the atoms of the group, when it holds nothing else
        bool onlyAtoms = true;
        for (const Sequence &inner : group.alternatives) {
            Sequence innerPrefix = prefix;
            for (std::size_t i = 0; i < inner.size(); ++i) {
                const Item &atom = inner[i];
                if (atom.kind == Item::Assertion) {
                    continue;
                }
                if (atom.kind != Item::Atom) {
                    // A group or a back reference inside: what follows is out of this check's sight.
                    onlyAtoms = false;
                    break;
                }
                if (atom.max < 0) {
                    const QString found = repeat(guard, first, starts, innerPrefix, atom, rest(inner, i + 1) + again + after, true);
                    if (!found.isEmpty()) {
                        return found;
                    }
                }
                innerPrefix.push_back(atom);
                singles << atom.text;
            }
        }
        if (group.max >= 0 || !onlyAtoms || singles.isEmpty()) {
            return QString();
        }
        // When what follows can match where a pass of the group begins, the group gives passes back
        // until it does, and the first start succeeds instead of failing after the run.
        if (!group.possessive) {
            QString passStarts;
            QString inRun;
            for (const Sequence &inner : group.alternatives) {
                for (const Item &atom : inner) {
                    if (atom.kind == Item::Atom) {
                        inRun += members(atom.text);
                    }
                }
                const auto firstAtom = std::find_if(inner.begin(), inner.end(), [](const Item &atom) {
                    return atom.kind == Item::Atom;
                });
                if (firstAtom != inner.end() && firstAtom->min > 0) {
                    passStarts += members(firstAtom->text);
                }
            }
            const QRegularExpression following(QStringLiteral("(?:") + after + QStringLiteral(")"), m_options);
            for (const QChar c : std::as_const(passStarts)) {
                for (const QChar d : std::as_const(inRun)) {
                    if (following.isValid()
                        && following.match(QString(c) + d, 0, QRegularExpression::NormalMatch, QRegularExpression::AnchorAtOffsetMatchOption).hasMatch()) {
                        return QString();
                    }
                }
            }
        }
        // Inside the run a character follows the one before it in its pass, or, first in a pass, the last of a pass.
        QString passEnds;
        for (const Sequence &inner : group.alternatives) {
            const auto lastAtom = std::find_if(inner.rbegin(), inner.rend(), [](const Item &atom) {
                return atom.kind == Item::Atom;
            });
            if (lastAtom != inner.rend()) {
                passEnds += members(lastAtom->text);
            }
        }
        QHash<QChar, QString> predecessors;
        for (const Sequence &inner : group.alternatives) {
            QString before = passEnds;
            for (const Item &atom : inner) {
                if (atom.kind != Item::Atom) {
                    continue;
                }
                const QString here = members(atom.text);
                for (const QChar b : here) {
                    predecessors[b] += before;
                }
                before = atom.max < 0 ? before + here : here;
            }
        }
        Item run;
        run.text = QStringLiteral("(?:") + singles.join(u'|') + QStringLiteral(")");
        run.min = group.min;
        run.max = -1;
        run.lazy = group.lazy;
        run.quantifier = group.quantifier;
        return repeat(guard, first, starts, prefix, run, after, true, predecessors);
    }

    // The probe characters at which @p alternatives can start a match.
    QString startCharacters(const std::vector<Sequence> &alternatives) const
    {
        QStringList texts;
        for (const Sequence &sequence : alternatives) {
            texts << rest(sequence, 0);
        }
        const QRegularExpression regexp(QStringLiteral("(?:") + texts.join(u'|') + QStringLiteral(")"), m_options);
        QString result;
        if (!regexp.isValid()) {
            return result;
        }
        for (const QChar c : probes()) {
            const auto match = regexp.match(QString(c), 0, QRegularExpression::PartialPreferCompleteMatch, QRegularExpression::AnchorAtOffsetMatchOption);
            if ((match.hasMatch() && match.capturedLength() > 0) || match.hasPartialMatch()) {
                result += c;
            }
        }
        return result;
    }

    // Whether @p others can match inside a run of @p inRun and end there, so that the search begins
    // again inside the run; a match that takes every character of the run ("-{2,}" in "--------")
    // leaves nothing to scan again.
    bool matchesInside(const QString &others, const QString &inRun) const
    {
        if (others.isEmpty()) {
            return false;
        }
        const QRegularExpression regexp(QStringLiteral("(?:") + others + QStringLiteral(")"), m_options);
        if (!regexp.isValid()) {
            return false;
        }
        for (const QChar c : inRun) {
            const auto start = regexp.match(QString(c), 0, QRegularExpression::PartialPreferCompleteMatch, QRegularExpression::AnchorAtOffsetMatchOption);
            if (!(start.hasMatch() && start.capturedLength() > 0) && !start.hasPartialMatch()) {
                continue;
            }
            for (const QChar d : inRun) {
                const QString text = QString(QString(c) + d).repeated(4);
                const auto match = regexp.match(text, 0, QRegularExpression::NormalMatch, QRegularExpression::AnchorAtOffsetMatchOption);
                if (!match.hasMatch() || match.capturedLength() < text.size()) {
                    return true;
                }
            }
        }
        return false;
    }

public:
    static QString text(const Sequence &sequence)
    {
        return rest(sequence, 0);
    }

private:
    static QString rest(const Sequence &sequence, std::size_t from)
    {
        QString text;
        for (std::size_t i = from; i < sequence.size(); ++i) {
            text += sequence[i].source();
        }
        return text;
    }

    // The probe characters that @p atom matches.
    QString members(const QString &atom) const
    {
        auto &cached = m_members[atom];
        if (cached.isNull()) {
            cached = QStringLiteral("");
            const QRegularExpression regexp(QStringLiteral("\\A(?:") + atom + QStringLiteral(")\\z"), m_options);
            for (const QChar c : probes()) {
                if (regexp.match(QString(c)).hasMatch()) {
                    cached += c;
                }
            }
        }
        return cached;
    }

    bool matchesAt(const QString &pattern, const QString &subject, qsizetype offset) const
    {
        const QRegularExpression regexp(pattern, m_options);
        return regexp.isValid() && regexp.match(subject, offset, QRegularExpression::NormalMatch, QRegularExpression::AnchorAtOffsetMatchOption).hasMatch();
    }

    // Whether the search can start again inside a run of @p run that an earlier start scans, and
    // the match can then fail after the run, making every start pay for the run once more.
    // @p anyRestart: a start at any character of the run counts, not only at letters, digits and blanks.
    // @p predecessors: for a run of several items, the characters each character of the run can follow in it.
    QString repeat(const QString &guard, const Item &first, const QString &starts, const Sequence &prefix, const Item &run, const QString &after, bool anyRestart,
                   const QHash<QChar, QString> &predecessors = {}) const
    {
        const QString inRun = members(run.text);
        if (inRun.isEmpty() || after.isEmpty()) {
            return QString();
        }
        // Every item the match needs before the repeat must be able to match inside the run, or a start there fails at once.
        for (const Item &item : prefix) {
            if (item.min > 0) {
                const QString itemMembers = members(item.text);
                if (std::none_of(itemMembers.begin(), itemMembers.end(), [&inRun](QChar c) {
                        return inRun.contains(c);
                    })) {
                    return QString();
                }
            }
        }
        // A start inside the run: a character of the run that can start a match after another one.
        QChar restart;
        for (const QChar b : inRun) {
            // Restarts at letters, digits and spaces: the runs of words and blanks every text has.
            if (!starts.contains(b) || !(anyRestart || b.isLetterOrNumber() || b == u'_' || b.isSpace())) {
                continue;
            }
            if (guard.isEmpty()) {
                restart = b;
                break;
            }
            for (const QChar a : predecessors.isEmpty() ? inRun : predecessors.value(b)) {
                if (matchesAt(guard + QStringLiteral("(?:") + first.text + QStringLiteral(")"), QString(a) + b, 1)) {
                    restart = b;
                    break;
                }
            }
            if (!restart.isNull()) {
                break;
            }
        }
        if (restart.isNull()) {
            return QString();
        }
        // A start needs a fixed text ("+++") that what follows the run accepts too: a later start is
        // then a place where the run of an earlier one can stop and the match succeed. (A repeated
        // group stops only between its passes, which need not be there.)
        if (!run.possessive && !run.text.startsWith(u'(')) {
            QString needed;
            bool literal = true;
            for (const Item &item : prefix) {
                const QString itemMembers = members(item.text);
                if (item.kind != Item::Atom || !item.once() || itemMembers.size() != 1) {
                    literal = false;
                    break;
                }
                needed += itemMembers;
            }
            if (literal && !needed.isEmpty() && matchesAt(QStringLiteral("(?:") + after + QStringLiteral(")"), restart + needed, 1)) {
                return QString();
            }
        }
        // Something after the run that can fail where the run ends (anywhere in it, for a lazy repeat).
        const bool lazy = !run.possessive && run.lazy != bool(m_options & QRegularExpression::InvertedGreedinessOption);
        bool canFail = !matchesAt(QStringLiteral("(?:") + after + QStringLiteral(")"), QString(restart), 1);
        for (const QChar c : probes()) {
            if (canFail) {
                break;
            }
            if (lazy || !inRun.contains(c)) {
                canFail = !matchesAt(QStringLiteral("(?:") + after + QStringLiteral(")"), QString(restart) + c, 1);
            }
        }
        if (!canFail) {
            return QString();
        }
        QString message = QStringLiteral("the unbounded repeat %1 can be entered again from a later start inside the run it scanned (\"%2\" can start a match there), "
                                         "so a long line costs its square; guard the start (a look-behind such as (?<!...) or \\b), or bound the repeat")
                              .arg(run.source(), QString(restart));
        // A look-behind belongs before the run's first character; inside a repeated group it would hold
        // the later passes back too, and a group has no character to name.
        if (!run.text.startsWith(QLatin1String("[^")) && run.text != u"." && !first.inRepeatedGroup && !run.text.startsWith(u'(')) {
            message += QStringLiteral(" [cure: insert (?<!%1) at offset %2]").arg(run.text).arg(first.offset);
        }
        return message;
    }

    QRegularExpression::PatternOptions m_options;
    mutable QHash<QString, QString> m_members;
};
}

QString LinearityCheck::quadraticShape(const QString &pattern, QRegularExpression::PatternOptions options)
{
    std::vector<Sequence> alternatives;
    if (!Parser(pattern).parse(alternatives)) {
        return QString();
    }
    const Analysis analysis(options);
    for (std::size_t i = 0; i < alternatives.size(); ++i) {
        QStringList others;
        for (std::size_t j = 0; j < alternatives.size(); ++j) {
            if (j != i) {
                others << Analysis::text(alternatives[j]);
            }
        }
        const QString found = analysis.alternative(alternatives[i], others.join(u'|'));
        if (!found.isEmpty()) {
            return found;
        }
    }
    return QString();
}
