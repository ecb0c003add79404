// One program for the tests of the document's files; each class runs in turn.
#include "DocumentFixtures.h"

#include <QCoreApplication>

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    int failures = 0;
    for (auto run : {runXmlUtilsTests, runBoardFileTests, runSlideFileTests, runRelationFileTests, runZipFileTests})
        failures += run(argc, argv);
    return failures == 0 ? 0 : 1;
}
