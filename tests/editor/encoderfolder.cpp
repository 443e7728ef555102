// The editor's tests run from the tests folder; the WMA encoder library lies
// beside the programs, as it does when installed.
#include "wmawriter.h"

#include <gtest/gtest.h>

namespace {

class TEncoderFolder : public ::testing::Environment
{
public:
    void SetUp() override { TWmaWriter::SetEncoderFolder(QStringLiteral(KIVO_BIN_DIR)); }
};

const auto *const encoderFolder = ::testing::AddGlobalTestEnvironment(new TEncoderFolder);

} // namespace
