/*
 * Ties each calculator key's text and grid cell to one call on CalculatorLogic, then turns that
 * table into wired buttons. The table itself holds no widgets and no state; build walks it once,
 * asks the caller for each button and connects its click. A click first changes the logic and then
 * runs the caller's refresh, so the display is read after the change.
 */
#include "CalculatorKeyTable.h"

#include "CalculatorLogic.h"
#include "KtCalculatorButton.h"

#include <QCoreApplication>
#include <QGridLayout>
#include <QLineEdit>

namespace {

QString keyText(const char* text)
{
    // The context is fixed to KtCalculator, so both windows find the same translations.
    return QCoreApplication::translate("KtCalculator", text);
}

} // namespace

namespace CalculatorKeyTable {

QList<Key> keys()
{
    using L = CalculatorLogic;
    QList<Key> table;
    auto add = [&table](const QString& text, int row, int column, std::function<void(L&)> press, int columnSpan = 1) {
        table.append(Key{text, row, column, 1, columnSpan, std::move(press)});
    };
    add(keyText("←"), 1, 0, [](L& l) { l.backspace(); }, 2);
    add(keyText("C"), 1, 2, [](L& l) { l.clear(); }, 2);
    add(keyText("CE"), 1, 4, [](L& l) { l.clearAll(); }, 2);
    add(keyText("MC"), 2, 0, [](L& l) { l.clearMemory(); });
    add(keyText("MR"), 3, 0, [](L& l) { l.readMemory(); });
    add(keyText("MS"), 4, 0, [](L& l) { l.setMemory(); });
    add(keyText("M+"), 5, 0, [](L& l) { l.addToMemory(); });
    for (int n = 0; n < 10; ++n) {
        // Digits 1 to 9 fill rows 4 up to 2, three to a row, and 0 goes to row 5. For 7: (8 - 6) /
        // 3 + 2 = row 2, 6 % 3 + 1 = column 1.
        const int row = n == 0 ? 5 : (8 - (n - 1)) / 3 + 2;
        const int column = n == 0 ? 1 : (n - 1) % 3 + 1;
        add(QString::number(n), row, column, [n](L& l) { l.digit(n); });
    }
    add(keyText("."), 5, 2, [](L& l) { l.point(); });
    add(QStringLiteral("±"), 5, 3, [](L& l) { l.changeSign(); });
    add(QStringLiteral("÷"), 2, 4, [](L& l) { l.multiplicative(L::Operator::Divide); });
    add(QStringLiteral("×"), 3, 4, [](L& l) { l.multiplicative(L::Operator::Multiply); });
    add(keyText("-"), 4, 4, [](L& l) { l.additive(L::Operator::Subtract); });
    add(keyText("+"), 5, 4, [](L& l) { l.additive(L::Operator::Add); });
    add(keyText("√"), 2, 5, [](L& l) { l.unary(L::Function::SquareRoot); });
    add(QStringLiteral("x²"), 3, 5, [](L& l) { l.unary(L::Function::Square); });
    add(keyText("1/x"), 4, 5, [](L& l) { l.unary(L::Function::Reciprocal); });
    add(keyText("="), 5, 5, [](L& l) { l.equal(); });
    return table;
}

QList<KtCalculatorButton*> build(QGridLayout* grid, QLineEdit* display, CalculatorLogic& logic,
                                 const std::function<KtCalculatorButton*(const QString&)>& make,
                                 const std::function<void()>& shown)
{
    grid->addWidget(display, 0, 0, 1, 6);
    QList<KtCalculatorButton*> made;
    for (const Key& key : keys()) {
        KtCalculatorButton* button = make(key.text);
        grid->addWidget(button, key.row, key.column, key.rowSpan, key.columnSpan);
        const auto press = key.press;
        // The logic is held by reference and must outlive the buttons' clicks; press and shown are
        // copied because the originals end with this call. The button is the context object, so
        // the connection ends with it.
        QObject::connect(button, &QToolButton::clicked, button, [&logic, press, shown] {
            press(logic);
            shown();
        });
        made.append(button);
    }
    return made;
}

} // namespace CalculatorKeyTable
