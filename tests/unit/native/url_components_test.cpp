/*
 * Tests reading and writing the query of an address through UrlComponents, built either from a
 * parsed Url or part by part. Reading splits at '&' and at the first '=', percent-decodes names
 * and values, and keeps '+' as is. Writing percent-encodes what a query cannot hold literally and
 * replaces only the query, leaving every other part as it was.
 */
#include "native/platform/url_components.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "tests/unit/native/main_window_fixture.h"

namespace vivi {
namespace {

using platform::QueryItem;
using platform::UrlComponents;
using ::testing::ElementsAre;

// Dereferences both results, so it suits only texts that parse. queryItems is nullopt when there
// is no '?' and an empty list for a lone '?'.
std::optional<std::vector<QueryItem>> itemsOf(std::string_view text) {
  return UrlComponents::fromUrl(*platform::Url::parse(text))->queryItems();
}

struct ItemsCase {
  const char* name;
  const char* text;
  std::optional<std::vector<QueryItem>> items;
};

class QueryItems : public ::testing::TestWithParam<ItemsCase> {};

TEST_P(QueryItems, SplitAtAmpersandsAndTheFirstEqualsSignAndDecode) {
  EXPECT_EQ(itemsOf(GetParam().text), GetParam().items);
}

// No '=' gives a valueless item and a trailing '=' gives an empty value. An empty name is allowed,
// '&&' yields an empty name with no value, and only the first '=' splits. Malformed escapes such
// as %zz or a trailing % stay as written.
INSTANTIATE_TEST_SUITE_P(
    Cases, QueryItems,
    ::testing::Values(
        ItemsCase{"NoQuery", "https://a.test/", std::nullopt},
        ItemsCase{"EmptyQuery", "https://a.test/?", std::vector<QueryItem>{}},
        ItemsCase{"ItemShapes", "https://a.test/?a=1&b&c=&=d&&e==f",
                  std::vector<QueryItem>{
                      {"a", "1"}, {"b", std::nullopt}, {"c", ""}, {"", "d"}, {"", std::nullopt}, {"e", "=f"}}},
        ItemsCase{"PercentDecodedPlusKept", "https://a.test/?%41=%62%2B+&c=%zz%",
                  std::vector<QueryItem>{{"A", "b++"}, {"c", "%zz%"}}},
        ItemsCase{"Utf8Decoded", "rovorovivuz://done?x=%E2%82%AC", std::vector<QueryItem>{{"x", "\u20ac"}}},
        ItemsCase{"FragmentNotRead", "https://a.test/?a=1#b=2", std::vector<QueryItem>{{"a", "1"}}}),
    [](const auto& info) { return std::string(info.param.name); });

// Space, '&', '=', '+', '#', '%', '/', '?' and non-ASCII are escaped, while -._~ are not. A
// valueless item is written without '=', and reading the result back gives the same items.
TEST(QueryItemsWritten, EncodeWhatAQueryCannotHoldAndReadBackAlike) {
  auto components = *UrlComponents::fromUrl(*platform::Url::parse("https://a.test/path?old=1#frag"));
  const std::vector<QueryItem> items = {{"a b", "c&d"},      {"e=f", "g+h#%"}, {"plain-._~", "ok"},
                                        {"n", std::nullopt}, {"", ""},         {"\u20ac", "/?"}};
  components.setQueryItems(items);
  const auto url = components.url();
  ASSERT_TRUE(url);
  EXPECT_EQ(url->query(), "a%20b=c%26d&e%3Df=g%2Bh%23%25&plain-._~=ok&n&=&%E2%82%AC=%2F%3F");
  EXPECT_EQ(UrlComponents::fromUrl(*url)->queryItems(), items);
  EXPECT_EQ(url->absoluteString().substr(0, 20), "https://a.test/path?");
  EXPECT_EQ(url->fragment(), "frag");
}

// User, password, port, path and fragment all come through unchanged.
TEST(QueryItemsWritten, ReplaceOnlyTheQuery) {
  auto components = *UrlComponents::fromUrl(*platform::Url::parse("http://u:p@a.test:8443/x/y?z#f"));
  components.setQueryItems({{"cc", "abc"}});
  EXPECT_EQ(components.url()->absoluteString(), "http://u:p@a.test:8443/x/y?cc=abc#f");
}

// A space in a value becomes %20, while - and _ stay as they are.
TEST(UrlComponentsBuilt, FormAnAddressFromSchemeHostPathAndItems) {
  UrlComponents components;
  components.setScheme("https");
  components.setHost(testing::withDomain("api.{d}"));
  components.setPath("/auth/desktop/finish");
  components.setQueryItems({{"code", "x y"}, {"cv", "abc-_"}});
  const auto url = components.url();
  ASSERT_TRUE(url);
  EXPECT_EQ(url->absoluteString(), testing::withDomain("https://api.{d}/auth/desktop/finish?code=x%20y&cv=abc-_"));
}

}  // namespace
}  // namespace vivi
