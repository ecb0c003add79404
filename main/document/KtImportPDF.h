#pragma once
// The PDF import's converter run: pdftoppm renders the first pages of one PDF file into a folder,
// one picture per page named "temp-<page>.ppm", on this worker thread. The run ends by itself,
// after 30 s per page asked for, or at cancel(); either way processEnd comes exactly once, as the
// last step of the run, and problem() then says why nothing is to be imported. Made, started and
// deleted (after it has finished) on the GUI thread.

#include <QString>
#include <QStringList>
#include <QThread>

#include <atomic>

class KtImportPDF : public QThread
{
    Q_OBJECT

public:
    static constexpr int kTimeLimitPerPageMs = 30000;

    // pagesToRender: the pages from the first on that are converted, at least 1; dpi: their
    // resolution. Starts nothing.
    KtImportPDF(const QString& pdfPath, const QString& outputPath, int pagesToRender, int dpi,
                QObject* parent = nullptr);
    // Stops a run still going and waits for it.
    ~KtImportPDF() override;

    // The converter's arguments: every path absolute, so that no file name reads as an option.
    QStringList converterArguments() const;
    // From any thread: the converter is killed and nothing is to be imported.
    void cancel();
    // Once processEnd has come: empty when the folder holds what the converter made of the file,
    // else why nothing is to be imported.
    QString problem() const;

signals:
    void processEnd(QString outputPath);

protected:
    void run() override;

private:
    const QString m_strPdfPath;
    const QString m_strOutputPath;
    const int m_nPages;
    const int m_nDpi;
    std::atomic_bool m_cancel{false};
    // Written by the run before processEnd, read after it.
    QString m_strProblem;
};
