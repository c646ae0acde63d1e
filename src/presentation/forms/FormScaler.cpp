#include "presentation/forms/FormScaler.h"

#include "presentation/forms/BuiltForm.h"
#include "presentation/forms/ScaledPicture.h"
#include "presentation/widgets/GallowsPicture.h"

#include <QLabel>
#include <QMenuBar>

FormScaler::FormScaler(const BuiltForm &form, QWidget *window) : QObject(window), m_form(form)
{
    setObjectName(QStringLiteral("FormScaler"));
    m_scale.board = QRect(QPoint(0, 0), designedClientSize());
}

FormScaler *FormScaler::of(const QWidget *window)
{
    return window ? window->findChild<FormScaler *>(QStringLiteral("FormScaler"), Qt::FindDirectChildrenOnly) : nullptr;
}

QSize FormScaler::designedClientSize() const
{
    return twipsToPixels(m_form.definition().clientArea).size();
}

QPoint FormScaler::designedPlace() const
{
    const int bar = m_form.menuBar() ? m_form.menuBar()->height() : 0;
    return twipsToPixels(m_form.definition().clientArea).topLeft() - QPoint(0, bar);
}

void FormScaler::apply(const BoardScale &scale)
{
    if (scale == m_scale)
        return;
    const bool resized = scale.factor != m_scale.factor;
    m_scale = scale;
    const FormDefinition &definition = m_form.definition();
    const double factor = scale.factor;
    if (resized)
        m_form.client()->setFont(toQFont(definition.font, factor));
    for (const ControlDefinition &control : definition.controls) {
        QWidget *widget = m_form.widget(control.objectName());
        QRect place = twipsToPixels(control.geometry, factor);
        if (control.parent.isEmpty())
            place.translate(scale.board.topLeft());
        widget->setGeometry(place);
        if (!resized)
            continue;
        if (control.font)
            widget->setFont(toQFont(*control.font, factor));
        if (auto *gallows = qobject_cast<GallowsPicture *>(widget)) {
            gallows->setBackground(pictureAtScale(control.picture, factor));
            gallows->setScale(factor);
        } else if (!control.picture.isEmpty()) {
            if (auto *picture = qobject_cast<QLabel *>(widget))
                picture->setPixmap(pictureAtScale(control.picture, factor));
        }
    }
}

void FormScaler::applyToWindow(double factor)
{
    const FormDefinition &definition = m_form.definition();
    const QSize client(twipsToPixels(definition.clientArea.width, factor), twipsToPixels(definition.clientArea.height, factor));
    apply(BoardScale{factor, QRect(QPoint(0, 0), client)});
    QWidget *window = m_form.window();
    const int bar = m_form.menuBar() ? m_form.menuBar()->sizeHint().height() : 0;
    const QSize size(client.width(), client.height() + bar);
    if (definition.border == BorderKind::FixedSingle)
        window->setFixedSize(size);
    else
        window->resize(size);
}
