#include "MatchFixture.h"
#include "PathAt.h"

#include <climits>
#include <fcntl.h>
#include <string>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

namespace {

// A pair of copies at the bottom of a chain of folders 6,000 bytes deep, past what one path
// can name in a single call. Built and removed a folder at a time through descriptors.
class DeepPath : public MatchFixture {
protected:
    static constexpr int kDepth = 60;

    void SetUp() override {
        MatchFixture::SetUp();
        const std::string name(kComponent, 'd');
        m_folders.push_back(::open(m_tree.Path().c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
        m_deep = m_tree.Path();
        for (int i = 0; i < kDepth; ++i) {
            ASSERT_EQ(::mkdirat(m_folders.back(), name.c_str(), 0700), 0);
            m_folders.push_back(::openat(m_folders.back(), name.c_str(), O_RDONLY | O_DIRECTORY));
            ASSERT_GE(m_folders.back(), 0);
            m_deep += "/" + name;
        }
        ASSERT_GT(m_deep.size(), 6000u);
        const std::string bytes = Pattern(50000, 1);
        for (const char* file : {"a", "b"}) {
            const int fd = ::openat(Bottom(), file, O_WRONLY | O_CREAT | O_EXCL, 0600);
            ASSERT_GE(fd, 0);
            EXPECT_EQ(::write(fd, bytes.data(), bytes.size()), 50000);
            ::close(fd);
        }
    }
    void TearDown() override {
        for (const char* file : {"a", "b"})
            ::unlinkat(Bottom(), file, 0);
        const std::string name(kComponent, 'd');
        while (m_folders.size() > 1) {
            ::close(m_folders.back());
            m_folders.pop_back();
            ::unlinkat(m_folders.back(), name.c_str(), AT_REMOVEDIR);
        }
        ::close(m_folders.back());
        MatchFixture::TearDown();
    }

    int Bottom() const { return m_folders.back(); }
    bool Exists(const char* file) const {
        struct stat st {};
        return ::fstatat(Bottom(), file, &st, AT_SYMLINK_NOFOLLOW) == 0;
    }

    static constexpr std::size_t kComponent = 100;
    std::vector<int> m_folders; // the tree's folder, then each folder of the chain
    std::string m_deep;
};

TEST_F(DeepPath, PairIsFoundAndItsDuplicateDeleted) {
    ASSERT_GT(m_deep.size(), static_cast<std::size_t>(PATH_MAX));
    const std::string a = m_deep + "/a", b = m_deep + "/b";
    std::string crcText, sizeText;
    EXPECT_EQ(m_core.m_crcTable.GetSampledCrc(b, crcText, sizeText), 1);
    EXPECT_EQ(sizeText, "50000");
    EXPECT_EQ(m_core.m_crcTable.CompareFiles(a, b), 1);
    for (const bool fast : {true, false}) {
        SCOPED_TRACE(fast ? "fast" : "full");
        m_core.m_saSearchPaths.clear();
        m_core.RunSearch(); // nothing to scan: it only clears the last run
        m_core.m_saSearchPaths = {m_tree.Path()};
        SetFiles({a, b});
        Match(fast);
        EXPECT_EQ(m_core.m_nUnaccessible, 0);
        // Compared whole, not printed: a failure would print 12,000 bytes of path.
        const bool found = Pairs() == std::vector<std::pair<std::string, std::string>>{{a, b}};
        ASSERT_TRUE(found) << Pairs().size() << " records";
    }
    ASSERT_EQ(m_core.DeleteRecordFile(0, CSearchCore::DeleteTarget::Duplicate), 1);
    EXPECT_FALSE(Exists("b"));
    EXPECT_TRUE(Exists("a"));
}

// Past PATH_MAX too, a link is followed in the part the caller trusts and nowhere else.
TEST_F(DeepPath, LinkDeepDownIsFollowedOnlyWhereAllowed) {
    ASSERT_EQ(::mkdirat(Bottom(), "x", 0700), 0);
    ASSERT_EQ(::symlinkat("x", Bottom(), "ln"), 0);
    const std::string path = m_deep + "/ln/f";
    CFileDescriptor folder;
    std::string name;
    EXPECT_TRUE(OpenParentFolder(path, path.size(), folder, name));
    EXPECT_EQ(name, "f");
    EXPECT_FALSE(OpenParentFolder(path, m_tree.Path().size(), folder, name));
    EXPECT_TRUE(OpenParentFolder(m_deep + "/a", m_tree.Path().size(), folder, name));
    EXPECT_EQ(name, "a");
    ::unlinkat(Bottom(), "ln", 0);
    ::unlinkat(Bottom(), "x", AT_REMOVEDIR);
}

} // namespace
