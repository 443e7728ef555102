#pragma once

class QTextBrowser;

// Keeps a page's accessible description equal to the text it shows, so that
// a screen reader coming to the page reads it: a read-only page is presented
// as a label, whose name alone readers speak.
void DescribeByItsText(QTextBrowser *page);
