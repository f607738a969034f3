#include "syntaxhighlighter.h"
#include "definition_p.h"
#include "format_p.h"
#include "syntaxhighlighter_p.h"
#include "textblockuserdata_p.h"
#include "themedata_p.h"

#include <QBrush>
#include <QFont>
#include <QMetaObject>
#include <QMetaType>
#include <QTextDocument>

#include <algorithm>

using namespace Lexora;

namespace
{
// The state before the first block, and before any block whose predecessor was never highlighted.
const State &emptyState()
{
    static const State state;
    return state;
}

TextBlockUserData *userData(const QTextBlock &block)
{
    return dynamic_cast<TextBlockUserData *>(block.userData());
}

// The last region the block leaves open, or no region.
FoldingRegion lastOpenRegion(const QTextBlock &block)
{
    if (const auto *data = userData(block)) {
        for (auto it = data->foldingRegions.crbegin(); it != data->foldingRegions.crend(); ++it) {
            if (it->type() == FoldingRegion::BeginMarker) {
                return *it;
            }
        }
    }
    return FoldingRegion();
}
}

QTextCharFormat SyntaxHighlighterPrivate::toCharFormat(const Format &format) const
{
    QTextCharFormat result;
    result.setForeground(QBrush(format.textColor(m_theme), Qt::SolidPattern));
    if (format.hasBackgroundColor(m_theme)) {
        result.setBackground(QBrush(format.backgroundColor(m_theme), Qt::SolidPattern));
    }
    if (format.isBold(m_theme)) {
        result.setFontWeight(QFont::Bold);
    }
    if (format.isItalic(m_theme)) {
        result.setFontItalic(true);
    }
    if (format.isUnderline(m_theme)) {
        result.setUnderlineStyle(QTextCharFormat::SingleUnderline);
    }
    if (format.isStrikeThrough(m_theme)) {
        result.setFontStrikeOut(true);
    }
    return result;
}

void SyntaxHighlighterPrivate::buildFormatCache()
{
    QList<Definition> definitions = m_definition.includedDefinitions();
    definitions.append(m_definition);

    QList<Format> formats;
    int maxId = 0;
    for (const auto &definition : std::as_const(definitions)) {
        const QList<Format> own = definition.formats();
        for (const auto &format : own) {
            maxId = std::max(maxId, format.id());
        }
        formats += own;
    }

    formatCache.assign(std::size_t(maxId) + 1, CachedFormat());
    for (const auto &format : std::as_const(formats)) {
        auto &entry = formatCache[std::size_t(format.id())];
        entry.charFormat = toCharFormat(format);
        entry.source = QExplicitlySharedDataPointer<FormatData>(FormatData::get(format));
    }
}

const QTextCharFormat *SyntaxHighlighterPrivate::cachedCharFormat(const Format &format) const
{
    const int id = format.id();
    if (id < 0 || std::size_t(id) >= formatCache.size()) {
        return nullptr;
    }
    const auto &entry = formatCache[std::size_t(id)];
    return entry.source && entry.source.data() == FormatData::get(format) ? &entry.charFormat : nullptr;
}

SyntaxHighlighter::SyntaxHighlighter(QObject *parent)
    : QSyntaxHighlighter(parent)
    , AbstractHighlighter(new SyntaxHighlighterPrivate)
{
    // The follow-up highlighting of the next block is a queued call that carries a QTextBlock.
    qRegisterMetaType<QTextBlock>();
}

SyntaxHighlighter::SyntaxHighlighter(QTextDocument *document)
    : QSyntaxHighlighter(document)
    , AbstractHighlighter(new SyntaxHighlighterPrivate)
{
    qRegisterMetaType<QTextBlock>();
}

SyntaxHighlighter::~SyntaxHighlighter() = default;

void SyntaxHighlighter::setDefinition(const Definition &def)
{
    Q_D(SyntaxHighlighter);
    const bool needsRehighlight = d->m_definition != def;
    // An equal definition with data of its own (for example the same file loaded again)
    // still replaces the current one, since the formats are not the same objects.
    if (DefinitionData::get(d->m_definition) != DefinitionData::get(def)) {
        AbstractHighlighter::setDefinition(def);
        d->formatCache.clear();
    }
    if (needsRehighlight) {
        rehighlight();
    }
}

void SyntaxHighlighter::setTheme(const Theme &theme)
{
    Q_D(SyntaxHighlighter);
    if (ThemeData::get(d->m_theme) == ThemeData::get(theme)) {
        return;
    }
    AbstractHighlighter::setTheme(theme);
    d->formatCache.clear();
}

bool SyntaxHighlighter::startsFoldingRegion(const QTextBlock &startBlock) const
{
    return lastOpenRegion(startBlock).type() == FoldingRegion::BeginMarker;
}

QTextBlock SyntaxHighlighter::findFoldingRegionEnd(const QTextBlock &startBlock) const
{
    if (!startBlock.isValid()) {
        return QTextBlock();
    }
    const FoldingRegion region = lastOpenRegion(startBlock);
    // Without a region to close there is nothing to look for.
    if (region.type() != FoldingRegion::BeginMarker) {
        return QTextBlock();
    }

    int depth = 1;
    for (QTextBlock block = startBlock.next(); block.isValid(); block = block.next()) {
        const auto *data = userData(block);
        if (!data) {
            continue;
        }
        for (const auto &candidate : data->foldingRegions) {
            if (candidate.id() != region.id()) {
                continue;
            }
            if (candidate.type() == FoldingRegion::EndMarker) {
                --depth;
            } else if (candidate.type() == FoldingRegion::BeginMarker) {
                ++depth;
            }
            if (depth == 0) {
                return block;
            }
        }
    }
    return QTextBlock();
}

void SyntaxHighlighter::highlightBlock(const QString &text)
{
    Q_D(SyntaxHighlighter);

    const QTextBlock block = currentBlock();
    State startState = emptyState();
    // The first block always starts afresh, whatever an earlier pass left in it.
    if (block.position() > 0) {
        if (const auto *previous = userData(block.previous())) {
            startState = previous->state;
        }
    }

    d->foldingRegions.clear();
    const State newState = highlightLine(text, startState);

    auto *data = dynamic_cast<TextBlockUserData *>(currentBlockUserData());
    if (!data) {
        data = new TextBlockUserData;
        data->state = newState;
        data->foldingRegions = d->foldingRegions;
        setCurrentBlockUserData(data);
        return;
    }
    if (data->state == newState && data->foldingRegions == d->foldingRegions) {
        return;
    }
    data->state = newState;
    data->foldingRegions = d->foldingRegions;

    // The next block started from what this one stored before: have it highlighted again once
    // the current pass is over. It compares in turn, so the chain ends where nothing changes.
    const QTextBlock next = block.next();
    if (next.isValid()) {
        QMetaObject::invokeMethod(this, "rehighlightBlock", Qt::QueuedConnection, Q_ARG(QTextBlock, next));
    }
}

void SyntaxHighlighter::applyFormat(int offset, int length, const Format &format)
{
    if (length == 0) {
        return;
    }
    Q_D(SyntaxHighlighter);
    if (d->formatCache.empty()) {
        d->buildFormatCache();
    }
    if (const QTextCharFormat *cached = d->cachedCharFormat(format)) {
        setFormat(offset, length, *cached);
    } else {
        // A format the cache was not built from (another definition, or one loaded since) is converted each time.
        setFormat(offset, length, d->toCharFormat(format));
    }
}

void SyntaxHighlighter::applyFolding(int offset, int length, FoldingRegion region)
{
    Q_UNUSED(offset)
    Q_UNUSED(length)
    Q_D(SyntaxHighlighter);
    switch (region.type()) {
    case FoldingRegion::BeginMarker:
        d->foldingRegions.push_back(region);
        break;
    case FoldingRegion::EndMarker: {
        // An end marker closes the innermost open region of its kind in this block; one that
        // closes a region of an earlier block is kept for findFoldingRegionEnd().
        for (auto i = d->foldingRegions.size() - 1; i >= 0; --i) {
            const FoldingRegion &candidate = d->foldingRegions.at(i);
            if (candidate.id() == region.id() && candidate.type() == FoldingRegion::BeginMarker) {
                d->foldingRegions.removeAt(i);
                return;
            }
        }
        d->foldingRegions.push_back(region);
        break;
    }
    case FoldingRegion::NoMarker:
        break;
    }
}

#include "moc_syntaxhighlighter.cpp"
