#pragma once
// The "Add Custom Tools" popup of the first desktop mode: nine teaching tools, of which the teacher
// picks up to six for the custom rows of the centre panel. Each pick or removal is one
// on_toolstype_signal. The choice lives in memory only. Created hidden by the tool column, which
// opens it beside itself. GUI thread only.

#include "core/ButtonInfo.h"
#include "core/QUIControls.h"
#include "widget/KtFadesWidget.h"

#include <QList>
#include <QMap>

class IApplication;
class KtSvgTextButtonWidget;
class KtWidget;
class QGridLayout;
class QVBoxLayout;

class KtCustomTools : public KtFadesWidget
{
    Q_OBJECT

public:
    static constexpr int kMaxChosen = 6;

    KtCustomTools(IApplication* app, QWidget* parent);

    // Forgets the buttons and the choice, copies the command catalogue and builds the grid again.
    void refresh();
    void buildGrid();

    KtSvgTextButtonWidget* button(int id) const { return m_buttons.value(id); }
    QList<int> chosen() const { return m_chosen; }

signals:
    void on_toolstype_signal(QUIControls id);

public slots:
    void on_tools_slot();

private:
    IApplication* m_pApp;
    KtWidget* m_pContent;
    QVBoxLayout* m_pColumn = nullptr;
    QGridLayout* m_pGrid = nullptr;
    QMap<int, ButtonInfo> m_catalogue;
    QMap<int, KtSvgTextButtonWidget*> m_buttons;
    QList<int> m_chosen;
};
