#pragma once

#include "presentation/forms/BuiltForm.h"

#include <QPointer>
#include <QWidget>
#include <memory>

// The About box: the product, its version and the maker. Closing it (its close box, Esc or Enter) unloads it.
class AboutWindow : public QWidget
{
    Q_OBJECT
public:
    explicit AboutWindow(QWidget *owner = nullptr);
    ~AboutWindow() override;

    const BuiltForm &form() const { return *m_form; }

protected:
    void keyPressEvent(QKeyEvent *event) override;

private:
    std::unique_ptr<BuiltForm> m_form;
};

// At most one About box at a time: a second show brings the open one to the front.
class AboutBox
{
public:
    explicit AboutBox(QWidget *owner) : m_owner(owner) {}

    void show();
    AboutWindow *window() const { return m_window; } // null while unloaded

private:
    QWidget *m_owner;
    QPointer<AboutWindow> m_window;
};
