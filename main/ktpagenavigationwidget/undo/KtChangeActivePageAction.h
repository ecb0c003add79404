#pragma once
// Undo step of a switch to another page: undo shows the old page again, redo the new one, without
// recording another switch.

#include "canvas/IAction.h"

#include <QString>

class IApplication;

class KtChangeActivePageAction : public IAction
{
public:
    KtChangeActivePageAction(IApplication* app, const QString& newSlideId, const QString& oldSlideId);

    void redo() override;
    void undo() override;

private:
    void select(const QString& slideId);

    IApplication* m_pApp;
    QString m_strNewSlideId;
    QString m_strOldSlideId;
};
