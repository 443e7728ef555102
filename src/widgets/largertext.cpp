#include "largertext.h"

#include "kvskins.h"
#include "usersettings.h"

#include <QAction>
#include <QSettings>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextEdit>
#include <QTimer>
#include <QWidget>

#include <algorithm>
#include <cmath>

namespace {

const char *const StoreKey = "LargerText";
// The widget's own font.
const char *const NormalFont = "kivoNormalFont";
const char *const ScalePending = "kivoScalePending";
// A page's own size of a piece of text, kept in its format while it is scaled.
constexpr int NormalPointSize = QTextFormat::UserProperty + 1;
constexpr int NormalPixelSize = QTextFormat::UserProperty + 2;

QFont scaled(QFont font, double factor)
{
    if (font.pixelSize() > 0)
        font.setPixelSize(int(std::lround(font.pixelSize() * factor)));
    else
        font.setPointSizeF(font.pointSizeF() * factor);
    return font;
}

} // namespace

TLargerText &TLargerText::instance()
{
    static TLargerText *text = [] {
        auto *t = new TLargerText;
        // A new look's style sheet gives the widgets their fonts again.
        connect(TSkinSignals::instance(), &TSkinSignals::applied, t, [t]() {
            for (const QPointer<QWidget> &w : t->m_widgets)
                if (w)
                    t->apply(w, t->m_on ? Factor : 1.0);
        });
        return t;
    }();
    return *text;
}

void TLargerText::add(QWidget *widget)
{
    if (!widget)
        return;
    widget->setProperty(NormalFont, widget->font());
    m_widgets.erase(std::remove_if(m_widgets.begin(), m_widgets.end(), [](const QPointer<QWidget> &w) { return !w; }),
                    m_widgets.end());
    m_widgets.emplace_back(widget);
    if (auto *edit = qobject_cast<QTextEdit *>(widget)) {
        // A page's sizes are its style's points, not the widget's font: each
        // new or changed page is scaled too. A page comes in many pieces, each
        // told as a change: it is scaled once, when it is whole (after the
        // call that gave it).
        QTextDocument *document = edit->document();
        connect(document, &QTextDocument::contentsChanged, this, [this, document]() {
            if (m_scaling || document->property(ScalePending).toBool())
                return;
            document->setProperty(ScalePending, true);
            QTimer::singleShot(0, document, [this, document]() {
                document->setProperty(ScalePending, false);
                scalePage(document, m_on ? Factor : 1.0);
            });
        });
    }
    apply(widget, m_on ? Factor : 1.0);
}

void TLargerText::setOn(bool on)
{
    if (on == m_on)
        return;
    m_on = on;
    for (const QPointer<QWidget> &w : m_widgets)
        if (w)
            apply(w, on ? Factor : 1.0);
    emit changed(on);
}

void TLargerText::applyStored()
{
    if (std::unique_ptr<QSettings> store = OpenCommonSettings())
        setOn(store->value(QLatin1String(StoreKey), false).toBool());
}

QAction *TLargerText::makeAction(QObject *parent)
{
    auto *action = new QAction(tr("Larger text"), parent);
    action->setObjectName(QStringLiteral("actLargerText"));
    action->setCheckable(true);
    action->setChecked(m_on);
    connect(this, &TLargerText::changed, action, &QAction::setChecked);
    connect(action, &QAction::triggered, this, [this](bool on) {
        setOn(on);
        if (std::unique_ptr<QSettings> store = OpenCommonSettings())
            store->setValue(QLatin1String(StoreKey), on);
    });
    return action;
}

void TLargerText::apply(QWidget *widget, double factor)
{
    // A page's new font is told as a change of its contents: not a new page.
    const bool scaling = m_scaling;
    m_scaling = true;
    widget->setFont(scaled(widget->property(NormalFont).value<QFont>(), factor));
    m_scaling = scaling;
    if (auto *edit = qobject_cast<QTextEdit *>(widget))
        scalePage(edit->document(), factor);
}

void TLargerText::scalePage(QTextDocument *document, double factor)
{
    // Each piece of text with a size of its own (headings, the pages' styled
    // paragraphs) keeps its page's size beside the size shown, so scaling is
    // the same however often it is done, also after a part of the page changed.
    // The pieces are found first: changing one joins and splits them.
    struct Piece
    {
        int position, length;
        QTextCharFormat size;
    };
    std::vector<Piece> pieces;
    for (QTextBlock block = document->begin(); block.isValid(); block = block.next()) {
        for (auto it = block.begin(); !it.atEnd(); ++it) {
            const QTextFragment fragment = it.fragment();
            const QTextCharFormat format = fragment.charFormat();
            QTextCharFormat size;
            if (format.hasProperty(QTextFormat::FontPointSize)) {
                const double normal = format.hasProperty(NormalPointSize) ? format.doubleProperty(NormalPointSize)
                                                                          : format.fontPointSize();
                if (std::abs(format.fontPointSize() - normal * factor) < 1e-6)
                    continue;
                size.setProperty(NormalPointSize, normal);
                size.setFontPointSize(normal * factor);
            } else if (format.hasProperty(QTextFormat::FontPixelSize)) {
                const int normal = format.hasProperty(NormalPixelSize) ? format.intProperty(NormalPixelSize)
                                                                       : format.intProperty(QTextFormat::FontPixelSize);
                const int shown = int(std::lround(normal * factor));
                if (format.intProperty(QTextFormat::FontPixelSize) == shown)
                    continue;
                size.setProperty(NormalPixelSize, normal);
                size.setProperty(QTextFormat::FontPixelSize, shown);
            } else {
                continue;
            }
            pieces.push_back({fragment.position(), fragment.length(), size});
        }
    }
    if (pieces.empty())
        return;
    m_scaling = true;
    QTextCursor cursor(document);
    cursor.beginEditBlock();
    for (const Piece &p : pieces) {
        cursor.setPosition(p.position);
        cursor.setPosition(p.position + p.length, QTextCursor::KeepAnchor);
        cursor.mergeCharFormat(p.size);
    }
    cursor.endEditBlock();
    m_scaling = false;
}
