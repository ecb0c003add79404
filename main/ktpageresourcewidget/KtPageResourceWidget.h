#pragma once
// The resource library side panel. Its title row names the tab shown and holds the pin; under it a
// row of tab buttons (KtButtonGroup) chooses one of five tabs that share the panel's body:
// 0 Computer, 1 Local's, 2 Personal, 3 Search, 4 Subject. The Subject button shows only while the
// online library is switched on ("NetworkResource" of Lang/Config.ini, 1 by default); its tab is
// built all the same. The main window creates one panel (parent: its central widget), hides it,
// and opens and hides it beside the toolbars; a pinned panel stays open. The rest of the board
// program reaches the tabs only through the operations below. GUI thread only.

#include "widget/KtListBaseWidget.h"

#include <QPoint>
#include <QString>
#include <QStringList>

class IApplication;
class KtAdvancedSearch;
class KtButtonGroup;
class KtLocalResources;
class KtMyComputer;
class KtMySources;
class KtSubjectResources;

class KtPageResourceWidget : public KtListBaseWidget
{
    Q_OBJECT

public:
    enum TabIndex { ComputerTab = 0, LocalTab = 1, PersonalTab = 2, SearchTab = 3, SubjectTab = 4 };

    KtPageResourceWidget(IApplication* app, QWidget* parent = nullptr);

    // Hides an unpinned panel and restarts the browsing histories of the Local's, Personal and
    // Computer tabs; a pinned panel stays as it is.
    void hidePanel();
    // The Personal tab lists its current folder again.
    void refreshMySources();
    // A file of the personal store that is on the board now (the Personal tab keeps it).
    void addMySourcesPath(const QString& filePath);
    // The Subject tab's current online item starts its download; the file is put on the page at
    // boardPosition (scene coordinates of the main board) once it has arrived.
    void downloadSubjectResourceAt(const QPoint& boardPosition);
    QStringList mySourcesPaths() const;

    KtLocalResources* localResources() const { return m_localResources; }
    KtMyComputer* myComputer() const { return m_myComputer; }
    KtMySources* mySources() const { return m_mySources; }
    KtAdvancedSearch* advancedSearch() const { return m_advancedSearch; }
    KtSubjectResources* subjectResources() const { return m_subjectResources; }
    KtButtonGroup* buttonGroup() const { return m_buttonGroup; }
    // The tab of the index (as the buttons number them); null outside 0 .. 4.
    QWidget* tab(int index) const;

signals:
    void on_nail_signal(bool nailed);

public slots:
    void onNail(bool nailed);
    void onButtonIndex(int index);

private:
    void initView();

    IApplication* m_pApp;
    KtButtonGroup* m_buttonGroup = nullptr;
    KtMyComputer* m_myComputer = nullptr;
    KtLocalResources* m_localResources = nullptr;
    KtMySources* m_mySources = nullptr;
    KtSubjectResources* m_subjectResources = nullptr;
    KtAdvancedSearch* m_advancedSearch = nullptr;
};
