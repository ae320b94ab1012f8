# cmake -DDOMAIN=<domain> -P check_product_domain.cmake: the configure check on its own.
include(${CMAKE_CURRENT_LIST_DIR}/../../cmake/ProductDomain.cmake)
vivi_check_product_domain("${DOMAIN}")
