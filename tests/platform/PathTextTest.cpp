#include "PathText.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <string>

namespace {

using platform::PathText;

class PathExistsTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(m_dir.isValid());
        ASSERT_TRUE(QDir(m_dir.path()).mkdir("folder"));
        QFile file(m_dir.filePath("file"));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        ASSERT_TRUE(QFile::link(m_dir.filePath("gone"), m_dir.filePath("dangling")));
    }
    std::string At(const std::string& name) const { return m_dir.path().toStdString() + name; }
    QTemporaryDir m_dir;
};

TEST_F(PathExistsTest, AnythingThereExistsWhateverItIs) {
    EXPECT_TRUE(PathText::Exists(At("/folder")));
    EXPECT_TRUE(PathText::Exists(At("/folder/")));
    EXPECT_TRUE(PathText::Exists(At("/file")));
    EXPECT_TRUE(PathText::Exists(At("")));
    EXPECT_FALSE(PathText::Exists(At("/missing")));
    EXPECT_FALSE(PathText::Exists(At("/file/below-a-file")));
    EXPECT_FALSE(PathText::Exists(At("/dangling"))); // a link to nothing leads nowhere
    EXPECT_FALSE(PathText::Exists(""));
}

TEST_F(PathExistsTest, ANulEndsNothing) {
    const std::string withNul = At("/folder") + std::string(1, '\0') + "/missing";
    EXPECT_FALSE(PathText::Exists(withNul));
}

TEST_F(PathExistsTest, RelativePathsStartAtTheCurrentFolder) {
    const QString previous = QDir::currentPath();
    QDir::setCurrent(m_dir.path());
    EXPECT_TRUE(PathText::Exists("folder"));
    EXPECT_TRUE(PathText::Exists("./file"));
    EXPECT_FALSE(PathText::Exists("Folder"));
    QDir::setCurrent(previous);
}

TEST(PathTextTest, TypedTextBecomesTheBytesOfTheName) {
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
