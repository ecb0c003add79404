#pragma once
// LibreOffice as the slide-show control meets it through its interface, as a tree of fake objects:
// the root gives the desktop, the desktop one presentation, which may have a running show (its
// controller with the pen's properties, and the show's engine, which records the properties it is
// given) and is the document last active (its editing controller with the view's zoom).

#include "platform/FakeOfficeAutomation.h"
#include "platform/FakeOfficeObject.h"
#include "platform/LibreOfficeLink.h"
#include "platform/LibreOfficeModel.h"

#include <QStringList>
#include <QVariantMap>

#include <memory>

struct FakeLibreOffice
{
    using Node = Platform::FakeOfficeObject::Node;

    explicit FakeLibreOffice(Platform::FakeOfficeAutomation& automation, bool showRuns = true)
    {
        root->onSubObject("createInstance", [this](const QVariantList& arguments) {
            return arguments.value(0).toString() == QLatin1String("com.sun.star.frame.Desktop") ? desktop : Node();
        });
        const Node components = desktop->child("getComponents");
        components->onSubObject("createEnumeration", [this](const QVariantList&) {
            // A new enumeration over the one document each time.
            auto left = std::make_shared<int>(1);
            const Node each = Platform::FakeOfficeObject::make();
            each->onCall("hasMoreElements", [left](QVariantList&) { return *left > 0; });
            each->onSubObject("nextElement", [this, left](const QVariantList&) { return (*left)-- > 0 ? document : Node(); });
            return each;
        });
        document->onCall("supportsService", [](QVariantList& arguments) {
            return arguments.value(0).toString() == QLatin1String(Platform::LibreOffice::kPresentationDocument);
        });
        desktop->setChild("getCurrentComponent", document);
        document->child("getPresentation")->setChild("getController", controller);
        controller->onCall("isRunning", [this](QVariantList&) { return running; });
        running = showRuns;
        controller->set("UsePen", false).set("PenColor", 0).set("PenWidth", 150.0);
        controller->setChild("getSlideShow", engine);
        engine->onCall("setProperty", [this](QVariantList& arguments) {
            const QVariantMap property = arguments.value(0).toMap();
            engineProperties << property.value(QStringLiteral("Name")).toString() + QLatin1Char('=')
                                    + property.value(QStringLiteral("Value")).toString();
            return true;
        });
        document->setChild("getCurrentController", editing);
        editing->set("ZoomValue", 100);
        automation.setRunning(QLatin1String(Platform::LibreOffice::kServiceManager), root);
    }

    Node root = Platform::FakeOfficeObject::make();
    Node desktop = Platform::FakeOfficeObject::make();
    Node document = Platform::FakeOfficeObject::make();
    Node controller = Platform::FakeOfficeObject::make();
    Node engine = Platform::FakeOfficeObject::make();
    Node editing = Platform::FakeOfficeObject::make();
    bool running = true;
    QStringList engineProperties;   // "SwitchEraserMode=true" ...
};
