/*
 * Registers the cashing form of received cheques with the form registry.
 */
#include "cheques/frm應收票據兌現.h"

#include "platform/forms/功能表單登錄.h"

註冊功能表單類別(frm應收票據兌現);
