# A std::map, and the listing walk writing descriptions: which of the equivalent entries is kept.
include(${CMAKE_CURRENT_LIST_DIR}/map.cmake)
include(${CMAKE_CURRENT_LIST_DIR}/descriptions.cmake)
