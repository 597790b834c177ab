#pragma once

// A run's folders and records as a large search leaves them, made in memory: two search paths
// of 51,110 folders each (10, 100, 1,000 and 50,000 at four depths), 20 files in each deepest
// folder, 2,000,000 files in all. The second holds a copy of each file of the first: 1,000,000
// records. Every tenth of its deepest folders holds one file of its own instead of a copy, and
// every hundredth copies another folder of the first, so that the pairs are not all full.
#include "FolderTree.h"
#include "PackedStringList.h"
#include "SearchCore.h"

#include <string>
#include <vector>

class CFolderBenchTree {
public:
    static constexpr int kFanOut[] = {10, 10, 10, 50};
    static constexpr int kFilesPerFolder = 20;

    explicit CFolderBenchTree(CSearchCore& core) {
        for (const char* top : {"/srv/photos", "/srv/backup/photos"})
            Walk(top, 0, top[5] == 'b');
        m_tree.AddSizes(m_sizes, m_sizes.size());
        for (std::size_t k = 0; k < m_copyOf.size(); ++k) {
            const std::size_t duplicate = m_firstCopy + k;
            if (m_copyOf[k] < 0)
                continue;
            const auto original = static_cast<std::size_t>(m_copyOf[k]);
            core.AppendRecord("1234ABCD", std::to_string(m_sizes[duplicate]), m_files[original],
                              m_files[duplicate], {{}, {}, true});
        }
    }

    const CFolderTree& Tree() const { return m_tree; }
    const CPackedStringList& Files() const { return m_files; }

private:
    void Walk(const std::string& path, int depth, bool copies) {
        m_tree.Enter(path.size(), m_files.size());
        if (depth == 4) {
            AddFiles(path, copies);
        } else {
            if (depth == 0 && copies)
                m_firstCopy = m_files.size();
            for (int i = 0; i < kFanOut[depth]; ++i)
                Walk(path + "/folder" + std::to_string(i), depth + 1, copies);
        }
        m_tree.Leave(m_files.size());
    }

    void AddFiles(const std::string& path, bool copies) {
        const std::size_t leaf = m_leaf++;
        for (int i = 0; i < kFilesPerFolder; ++i) {
            m_files.push_back(path + "/IMG_" + std::to_string(i) + ".jpg");
            if (!copies) {
                m_sizes.push_back(100000 + static_cast<std::int64_t>((leaf * 31 + i) % 5000000));
                continue;
            }
            const std::size_t leaves = m_leaf - 1 - kLeavesPerTop;
            std::size_t from = leaves;
            if (leaves % 100 == 7)
                from = (leaves * 7919) % kLeavesPerTop;
            if (leaves % 10 == 3 && i == 0) {
                m_sizes.push_back(123);
                m_copyOf.push_back(-1);
                continue;
            }
            const std::size_t original = from * kFilesPerFolder + static_cast<std::size_t>(i);
            m_sizes.push_back(m_sizes[original]);
            m_copyOf.push_back(static_cast<long long>(original));
        }
    }

    static constexpr std::size_t kLeavesPerTop = 50000;
    CFolderTree m_tree;
    CPackedStringList m_files;
    std::vector<std::int64_t> m_sizes;
    std::vector<long long> m_copyOf; // per file of the second search path: its original
    std::size_t m_firstCopy = 0;
    std::size_t m_leaf = 0;
};
