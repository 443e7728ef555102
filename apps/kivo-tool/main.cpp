#include <QCoreApplication>
#include <cstdio>

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    std::fputs("usage: kivo-tool info FILE | resave IN OUT\n", stderr);
    return 2;
}
