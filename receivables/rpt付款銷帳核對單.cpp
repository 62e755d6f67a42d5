/*
 * Hands the payment side's style to the shared check-slip layout.
 */
#include "receivables/rpt付款銷帳核對單.h"

rpt付款銷帳核對單::rpt付款銷帳核對單() : 銷帳核對單版面(核對單樣式之(核對單邊::付款)) {}
