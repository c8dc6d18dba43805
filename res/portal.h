// The maker's web portal: the link button's caption and the address it opens.
// The host name is also drawn into the link button's bitmaps.
#ifndef MONETRIX_PORTAL_H
#define MONETRIX_PORTAL_H

#define MONETRIX_PORTAL_HOST "www.veltrano.example"
#define MONETRIX_PORTAL_URL "http://" MONETRIX_PORTAL_HOST "/"

#endif
