#include "pagewords.h"

#include <QTextBrowser>

void DescribeByItsText(QTextBrowser *page)
{
    auto describe = [page]() {
        // Without the pictures' place holders, which readers speak as "object".
        const QString text = page->toPlainText().remove(QChar::ObjectReplacementCharacter).simplified();
        if (text != page->accessibleDescription())
            page->setAccessibleDescription(text);
    };
    QObject::connect(page, &QTextEdit::textChanged, page, describe);
    describe();
}
