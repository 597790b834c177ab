/*
 * Checks how access key markers leave a control's text: a single & is dropped and a doubled one
 * becomes one literal &.
 */
#include "ControlText.h"

#include <gtest/gtest.h>

namespace {

struct AccessKeyCase {
    const char* text;
    const char* shown;
};

class AccessKeyTest : public ::testing::TestWithParam<AccessKeyCase> {};

TEST_P(AccessKeyTest, MarkersAreRemoved) {
    EXPECT_EQ(ControlText::WithoutAccessKey(QString::fromUtf8(GetParam().text)).toStdString(),
              GetParam().shown);
}

// "&&&A" holds one pair and one marker, so a single & is left. A marker with nothing after it is
// dropped as well, and an empty text stays empty.
INSTANTIATE_TEST_SUITE_P(
    Texts, AccessKeyTest,
    ::testing::Values(AccessKeyCase{"&Start Search", "Start Search"},
                      AccessKeyCase{"R&emove All", "Remove All"},
                      AccessKeyCase{"development && versions.", "development & versions."},
                      AccessKeyCase{"&Delete Selected Duplicate && Empty",
                                    "Delete Selected Duplicate & Empty"},
                      AccessKeyCase{"&&&A", "&A"}, AccessKeyCase{"trailing &", "trailing "},
                      AccessKeyCase{"no marker", "no marker"}, AccessKeyCase{"", ""}));

} // namespace
