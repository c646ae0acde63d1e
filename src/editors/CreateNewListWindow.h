#pragma once

#include "presentation/BuiltForm.h"

#include <QDialog>
#include <memory>

// Starts a new word list, by typing words or by transferring them from another list.
class CreateNewListWindow : public QDialog
{
    Q_OBJECT
public:
    explicit CreateNewListWindow(QWidget *parent = nullptr);
    ~CreateNewListWindow() override;

    const BuiltForm &form() const { return *m_form; }

private:
    std::unique_ptr<BuiltForm> m_form;
};
