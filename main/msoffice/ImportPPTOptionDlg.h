#pragma once
// Asks how a presentation is to be imported: every slide as one picture, or every shape of every
// slide as an editable element, as two large picture buttons. Only the buttons accept it; the
// title bar's close button rejects it. The main window makes it once, without parent, keeps it
// and runs it modally at each presentation import. GUI thread only.

#include "widget/KtDialog.h"

class ImportButton;
class QVBoxLayout;

class ImportPPTOptionDlg : public KtDialog
{
    Q_OBJECT

public:
    enum Choice { NothingChosen = 0, AsPictures = 1, AsObjects = 2 };

    explicit ImportPPTOptionDlg(QWidget* parent = nullptr);

    // The choice of the last accepted run (NothingChosen before the first); read after exec().
    int importChoice = NothingChosen;

    ImportButton* picturesButton() const { return m_picturesButton; }
    ImportButton* objectsButton() const { return m_objectsButton; }
    QVBoxLayout* contentLayout() const { return m_contentLayout; }
    QVBoxLayout* buttonLayout() const { return m_buttonLayout; }

public slots:
    void onImportAsPictures();
    void onImportAsObjects();

private:
    ImportButton* m_picturesButton;
    ImportButton* m_objectsButton;
    QVBoxLayout* m_contentLayout;
    QVBoxLayout* m_buttonLayout;
};
