// Resource numbers of the site survey window's pictures, shared by Pathwise.rc and the code that
// hands them to the windows.
#pragma once

// The network list's signal pictures: secured by strength, then open by strength.
#define PATHWISE_SIGNAL_FIRST 101
#define PATHWISE_PICTURE_COMPUTER 120
#define PATHWISE_PICTURE_ROUTER 121
#define PATHWISE_PICTURE_LINK_UP 122
#define PATHWISE_PICTURE_LINK_BROKEN 123
#define PATHWISE_PICTURE_EARTH 124
#define PATHWISE_PICTURE_EARTH_GREY 125
#define PATHWISE_PICTURE_ETHERNET 126
// The advanced window's Mode page: each mode lit, then dark, in the page's order.
#define PATHWISE_PICTURE_MODE_FIRST 130
