/*
 * Checks the conversion between text as typed or displayed and the bytes of a file name.
 */
#include "PathText.h"

#include <QFile>
#include <gtest/gtest.h>

#include <string>

namespace {

using platform::PathText;

TEST(PathTextTest, TypedTextBecomesTheBytesOfTheName) {
    // The "e" is written \x65 because a plain e after \x9f would be taken as another hex digit.
    EXPECT_EQ(PathText::FromTyped(QString::fromUtf8("/tmp/Grüße/")),
              "/tmp/Gr\xc3\xbc\xc3\x9f\x65/");
    EXPECT_EQ(PathText::ToDisplay("/tmp/Gr\xc3\xbc\xc3\x9f\x65/"),
              QString::fromUtf8("/tmp/Grüße/"));
    EXPECT_EQ(PathText::FromTyped(PathText::ToDisplay("/a b/c")), "/a b/c");
}

TEST(PathTextTest, BytesThatAreNoTextStillShowSomething) {
    const QString shown = PathText::ToDisplay("/tmp/\xff\xfe-name");
    EXPECT_TRUE(shown.startsWith(u"/tmp/"));
    EXPECT_TRUE(shown.endsWith(u"-name"));
}

} // namespace
