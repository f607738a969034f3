#!/usr/bin/perl
use strict;
use warnings;
use v5.36;
use File::Basename qw(basename dirname);
use POSIX ();

our $VERSION = '1.04';
my %opts = (verbose => 0, limit => 25, 'dry-run' => 1);
my @files = grep { -f $_ && !/\.bak$/ } @ARGV;

=head1 NAME

logscan - summarise B<access logs> by status code

=head1 SYNOPSIS

    logscan [--limit N] access.log ...

See L<perlre> and C<perldoc -f split>.

=cut

# TODO: read gzip-compressed logs too
sub parse_line {
    my ($line) = @_;
    return unless $line =~ m{^(\S+) \S+ \S+ \[([^\]]+)\] "(\w+) ([^"]*)" (\d{3})}x;
    my %rec = (ip => $1, when => $2, method => $3, path => $4, status => $5);
    $rec{path} =~ s/\?.*$//;
    $rec{path} =~ s{/+}{/}g;
    (my $day = $rec{when}) =~ tr/:/ /;
    return \%rec;
}

sub summarise ($records, $limit = 10) {
    my (%by_status, %by_path);
    for my $r (@$records) {
        $by_status{ $r->{status} }++;
        $by_path{$r->{path}} += 1;
    }
    my @top = (sort { $by_path{$b} <=> $by_path{$a} } keys %by_path)[0 .. $limit - 1];
    printf "%-6s %8d\n", $_, $by_status{$_} for sort keys %by_status;
    say "Top paths: @top[0..2]";
    return scalar @top;
}

my @records;
foreach my $file (@files) {
    open(my $fh, '<', $file) or die "Cannot open $file: $!\n";
    while (my $line = <$fh>) {
        chomp $line;
        next if $line =~ /^\s*(?:#|$)/;
        my $rec = parse_line($line) // next;
        push @records, $rec;
    }
    close $fh;
    warn sprintf("%s: %d records\n", basename($file), scalar @records) if $opts{verbose};
}

my $count = summarise(\@records, $opts{limit});
my $ratio = @records ? $count / @records : 0;
my $mask = 0x1F & 0b1010 | 0o17;
my $big = 1_234_567 * 2.5e-3;
my $words = join ', ', qw/alpha beta gamma/;
my $re = qr/(\d+)\s*(?<unit>ms|s)/i;
my $cmd = `wc -l $files[0]`;
my $text = q{braces {nest} fine};
my $msg = qq[count=$count, first=$records[0]{ip}, home=$ENV{HOME}];
my $total = $count % 7;

print <<"END_REPORT";
Report for ${\ scalar @files} files
  records: $count
  pid:     $$
END_REPORT

print <<~'RAW';
    No $interpolation here
    RAW

# any delimiter, for every quote-like operator
(my $base = $0) =~ s,.*/,,;
$source =~ s@/\*.*?\*/@@gs;
my $note = m'no $interpolation' ? q!bang! : qq#hash $count#;
$path =~ tr|/|\\|; $text =~ s{\s+} {_}g; $word =~ tr[a-z][A-Z];
my %flags = (q => 1, y => 2, s => $h{s});

print lc(<<A), <<"B";
first $count
A
second $count
B

my $obj = Log::Summary->new(name => "scan", tags => [qw(a b)]);
$obj->render(\*STDOUT) if defined $obj;
local $| = 1;
exit 0;

__END__

=head1 AUTHOR

Written by the ops team.

=cut
