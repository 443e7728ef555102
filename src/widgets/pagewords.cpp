#include "pagewords.h"

#include <QTextBrowser>

void DescribeByItsText(QTextBrowser *page)
{
    auto describe = [page]() {
        const QString text = page->toPlainText().simplified();
        if (text != page->accessibleDescription())
            page->setAccessibleDescription(text);
    };
    QObject::connect(page, &QTextEdit::textChanged, page, describe);
    describe();
}
