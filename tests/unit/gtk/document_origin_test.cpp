#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "native/gtk/document_origin.h"

namespace vivi::gtk {
namespace {

struct DocumentCase {
  const char* name;
  const char* uri;
  std::optional<std::string> host;
  int port;
};

class Documents : public ::testing::TestWithParam<DocumentCase> {};

TEST_P(Documents, HaveTheOriginTheEngineReadsInTheirAddress) {
  const platform::SecurityOrigin origin = documentOriginAt(GetParam().uri);
  EXPECT_EQ(origin.host, GetParam().host);
  EXPECT_EQ(origin.port, GetParam().port);
}

INSTANTIATE_TEST_SUITE_P(
    Addresses, Documents,
    ::testing::Values(DocumentCase{"ProductPage", "https://viviworld.example/games", "viviworld.example", 0},
                      DocumentCase{"PreviewPort", "https://viviworld.example:8443/desktop", "viviworld.example", 8443},
                      DocumentCase{"HostInCapitals", "https://STUDIO.viviworld.example/", "studio.viviworld.example", 0},
                      DocumentCase{"PaymentPage", "https://checkout.stripe.com/pay", "checkout.stripe.com", 0},
                      DocumentCase{"InternationalHost", "https://b\u00fccher.example/", "xn--bcher-kva.example", 0},
                      DocumentCase{"BlobOfAProductPage", "blob:https://viviworld.example/2f1c", "viviworld.example", 0},
                      DocumentCase{"BlobOfAnotherHost", "blob:https://outside.test/2f1c", "outside.test", 0},
                      DocumentCase{"BlobOfAnOpaqueOrigin", "blob:null/2f1c", std::nullopt, 0},
                      DocumentCase{"BlankPage", "about:blank", std::nullopt, 0},
                      DocumentCase{"OtherAboutPage", "about:srcdoc", std::nullopt, 0},
                      DocumentCase{"Data", "data:text/html,<p>hi", std::nullopt, 0},
                      DocumentCase{"File", "file:///tmp/page.html", std::nullopt, 0},
                      DocumentCase{"NoScheme", "viviworld.example", std::nullopt, 0},
                      DocumentCase{"Empty", "", std::nullopt, 0}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(Document, WithoutAnAddressHasNoHost) { EXPECT_EQ(documentOriginAt(nullptr).host, std::nullopt); }

}  // namespace
}  // namespace vivi::gtk
