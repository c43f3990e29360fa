#pragma once
// Measures of a laid-out document for the tests of the page layout: where a text stands on the paper.

#include <gtest/gtest.h>
#include <QAbstractTextDocumentLayout>
#include <QTextBlock>
#include <QTextLayout>

#include "qt/page_layout.h"

namespace qtview::testing {

// The first block whose text contains `part`.
inline QTextBlock blockWith(const QTextDocument& document, const QString& part) {
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next())
        if (block.text().contains(part)) return block;
    ADD_FAILURE() << "no block holds " << part.toStdString();
    return {};
}

// Position on the paper (twips from its left edge) of the character at `offset` in the block.
inline double paperX(const PageLayout& layout, const QTextBlock& block, int offset) {
    const QTextLine line = block.layout()->lineForTextPosition(offset);
    const QRectF rect = layout.document().documentLayout()->blockBoundingRect(block);
    return layout.page().marginLeft + rect.left() + line.cursorToX(offset);
}

// The page (from 0) the block begins on.
inline int pageOf(const PageLayout& layout, const QTextBlock& block) {
    const QRectF rect = layout.document().documentLayout()->blockBoundingRect(block);
    return static_cast<int>(rect.top() / layout.textHeight());
}

}  // namespace qtview::testing
