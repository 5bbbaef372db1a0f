#include <gtest/gtest.h>

#include <QLineEdit>
#include <QLocale>
#include <QRegExpValidator>
#include <QSignalSpy>
#include <QtTest/QTest>

#include "kelmspinbox.h"

namespace {

QLineEdit* lineEdit(QAbstractSpinBox& box) { return box.findChild<QLineEdit*>(); }

// A box as the forms set up a two-decimal input; shown, so that it takes key presses.
class SpinBoxTest : public ::testing::Test {
protected:
    void SetUp() override {
        box.setDecimals(2);
        box.setRange(-9999.0, 9999.0);
        box.setSingleStep(1.0);
        box.show();
    }
    // Types the text key by key into an emptied box; returns what the box then holds.
    QString type(const QString& keys) {
        lineEdit(box)->clear();
        QTest::keyClicks(&box, keys);
        return lineEdit(box)->text();
    }
    KELMSpinBox box;
};

struct TypedCase {
    const char* typed;
    double value;
    const char* shown;  // after the box has taken the text (Enter)
};

// The test main runs with the German default locale, whose decimal separator is ",".
TEST_F(SpinBoxTest, TypedCommaOrPointGivesTheValueAndShowsPoint) {
    const TypedCase cases[] = {
        {"12,5", 12.5, "12.50"},
        {"12.5", 12.5, "12.50"},
        {"-3,25", -3.25, "-3.25"},
        {",5", 0.5, "0.50"},
        {"7", 7.0, "7.00"},
        {"1234,5", 1234.5, "1234.50"},  // no group separator
        {"2,126", 2.126, "2.13"},       // digits beyond the decimals stay in the value, the text is rounded
    };
    for (const TypedCase& c : cases) {
        SCOPED_TRACE(c.typed);
        EXPECT_EQ(type(QString::fromUtf8(c.typed)), QString::fromUtf8(c.typed));
        QTest::keyClick(&box, Qt::Key_Return);
        EXPECT_DOUBLE_EQ(box.value(), c.value);
        EXPECT_EQ(lineEdit(box)->text(), QString::fromUtf8(c.shown));
    }
}

TEST_F(SpinBoxTest, ValueFollowsTheTypingBeforeEnter) {
    QSignalSpy spy(&box, qOverload<double>(&QDoubleSpinBox::valueChanged));
    type(QStringLiteral("12,5"));
    EXPECT_DOUBLE_EQ(box.value(), 12.5);
    ASSERT_FALSE(spy.isEmpty());
    EXPECT_DOUBLE_EQ(spy.last().at(0).toDouble(), 12.5);
}

struct RefusedCase {
    const char* typed;
    const char* kept;  // the keys the box took
};

TEST_F(SpinBoxTest, RefusesKeysThatBreakTheNumberPattern) {
    const RefusedCase cases[] = {
        {"12,5,3", "12,53"},             // a second separator
        {"12.5,3", "12.53"},
        {"1,1234567890", "1,123456789"},  // a tenth digit after the separator
        {"1a2", "12"},
        {"--1", "-1"},
        {"1-", "1"},
        {"+1", "1"},
        {"1 000", "1000"},
        {"1e3", "13"},
    };
    for (const RefusedCase& c : cases) {
        SCOPED_TRACE(c.typed);
        EXPECT_EQ(type(QString::fromUtf8(c.typed)), QString::fromUtf8(c.kept));
    }
}

TEST_F(SpinBoxTest, LineEditCarriesThePatternValidator) {
    const auto* validator = qobject_cast<const QRegExpValidator*>(lineEdit(box)->validator());
    ASSERT_NE(validator, nullptr);
    EXPECT_EQ(validator->regExp().pattern(), QStringLiteral("-?[0-9]*[.,]?[0-9]{,9}"));
    EXPECT_EQ(validator->regExp().caseSensitivity(), Qt::CaseSensitive);
    EXPECT_EQ(validator->parent(), &box);
}

TEST(KELMSpinBox, ValueFromTextReadsBothSeparatorsAndGivesZeroForNoNumber) {
    KELMSpinBox box;
    const std::pair<const char*, double> cases[] = {
        {"12,5", 12.5}, {"12.5", 12.5}, {"-0,75", -0.75}, {"3", 3.0},  {"12,", 12.0},
        {"-", 0.0},     {"", 0.0},      {",", 0.0},       {"x", 0.0},  {"1,2,3", 0.0},
    };
    for (const auto& [text, value] : cases) {
        SCOPED_TRACE(text);
        EXPECT_DOUBLE_EQ(box.valueFromText(QString::fromUtf8(text)), value);
    }
}

TEST(KELMSpinBox, TextFromValueUsesPointWithTheBoxDecimals) {
    KELMSpinBox box;
    box.setRange(-1e6, 1e6);
    const struct {
        int decimals;
        double value;
        const char* text;
    } cases[] = {
        {2, 12.5, "12.50"}, {2, 1234.5, "1234.50"}, {0, 24.0, "24"},
        {1, 100.0, "100.0"}, {3, -2.5, "-2.500"},   {2, 999.99, "999.99"},
    };
    for (const auto& c : cases) {
        box.setDecimals(c.decimals);
        EXPECT_EQ(box.textFromValue(c.value), QString::fromUtf8(c.text)) << c.value;
    }
}

TEST(KELMSpinBox, ShowsPointWhateverTheDefaultLocale) {
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    KELMSpinBox box;
    box.setRange(0, 1e6);
    box.setDecimals(2);
    box.setValue(1234.5);
    EXPECT_EQ(box.text(), QStringLiteral("1234.50"));
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
}

TEST(KELMSpinBox, EveryTextIsAcceptableToTheBoxAndLeftAsItIs) {
    KELMSpinBox box;
    for (const char* t : {"abc", "", "1,2,3", "12.5"}) {
        QString text = QString::fromUtf8(t);
        int pos = 1;
        EXPECT_EQ(box.validate(text, pos), QValidator::Acceptable) << t;
        EXPECT_EQ(text, QString::fromUtf8(t));
        EXPECT_EQ(pos, 1);
    }
}

TEST(KELMSpinBox, IsRightAlignedAndStepsWithPointText) {
    KELMSpinBox box;
    // The box sets the horizontal alignment only; forms that want the text vertically
    // centred as well say so themselves.
    EXPECT_EQ(box.alignment(), Qt::Alignment(Qt::AlignRight));
    box.setDecimals(2);
    box.setRange(1.0, 999.99);
    box.setSingleStep(1.0);
    box.setValue(12.5);
    box.stepBy(1);
    EXPECT_DOUBLE_EQ(box.value(), 13.5);
    EXPECT_EQ(box.text(), QStringLiteral("13.50"));
    box.setValue(5000.0);  // outside the range: bounded
    EXPECT_DOUBLE_EQ(box.value(), 999.99);
}

}  // namespace
