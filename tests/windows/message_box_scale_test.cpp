// SPDX-FileCopyrightText: 2026 Tav Calc maintainers <maintainers@tavcalc.org>
// SPDX-License-Identifier: GPL-3.0-or-later

// Every message box at 100 % and at 200 % of the screen's scale, each in a
// process of its own (the scale is fixed when a program starts): at 200 % the
// picture is exactly twice the one at 100 %, with the text in the same lines.
#include <QProcess>
#include <QProcessEnvironment>
#include <QString>
#include <QStringList>

#include <gtest/gtest.h>
#include <map>

namespace {

struct Box {
    int width = 0, height = 0, lines = 0;  // logical pixels, lines of text
    int deviceWidth = 0, deviceHeight = 0; // pixels of its picture
};

// What the probe tells at a scale: every box by name.
std::map<QString, Box> BoxesAt(const QString& scale) {
    QProcess probe;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert("QT_QPA_PLATFORM", "offscreen");
    env.insert("QT_SCALE_FACTOR", scale);
    probe.setProcessEnvironment(env);
    probe.start(QStringLiteral(TAVCALC_MESSAGE_BOX_PROBE), {});
    EXPECT_TRUE(probe.waitForFinished(30000));
    EXPECT_EQ(probe.exitCode(), 0) << probe.readAllStandardError().toStdString();
    std::map<QString, Box> boxes;
    for (const QString& line : QString::fromUtf8(probe.readAllStandardOutput()).split('\n')) {
        const QStringList f = line.split(' ', Qt::SkipEmptyParts);
        if (f.size() != 6) continue;
        boxes[f[0]] = {f[1].toInt(), f[2].toInt(), f[3].toInt(), f[4].toInt(), f[5].toInt()};
    }
    return boxes;
}

TEST(MessageBoxScale, At200PercentEveryBoxIsTwiceItsSizeAt100WithTheSameLines) {
    const std::map<QString, Box> at100 = BoxesAt("1"), at200 = BoxesAt("2");
    ASSERT_FALSE(at100.empty());
    ASSERT_EQ(at100.size(), at200.size());
    for (const auto& [name, one] : at100) {
        SCOPED_TRACE(name.toStdString());
        ASSERT_EQ(at200.count(name), 1u);
        const Box& two = at200.at(name);
        EXPECT_EQ(one.deviceWidth, one.width);
        EXPECT_EQ(one.deviceHeight, one.height);
        EXPECT_EQ(two.deviceWidth, 2 * one.deviceWidth);
        EXPECT_EQ(two.deviceHeight, 2 * one.deviceHeight);
        EXPECT_EQ(two.lines, one.lines);
        EXPECT_GE(one.lines, 1);
    }
}

} // namespace
