#pragma once

#include <gtest/gtest.h>

namespace ZelkTest {

class TempDir;

// Suites that talk to loopback TLS servers: one set of test certificates for the whole suite
// (see MakeTestCertificates), with the test CA trusted by the process.
class TlsServerTest : public ::testing::Test {
protected:
    static void SetUpTestSuite();
    static void TearDownTestSuite();

    static TempDir* s_certs;
    // Whether the certificates were made and the CA trusted.
    static bool s_ready;
};

} // namespace ZelkTest
