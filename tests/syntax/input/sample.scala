package com.example.orders

import scala.collection.mutable.{ArrayBuffer, Map => MutableMap}
import scala.concurrent.{ExecutionContext, Future}
import scala.util.{Failure, Success, Try}
import scala.annotation.tailrec

/** An order line.
  *
  * @param sku      the article number
  * @param quantity how many, see [[Order.total]]
  */
final case class Line(sku: String, quantity: Int, price: BigDecimal)

sealed trait Status
object Status {
  case object Open extends Status
  case object Shipped extends Status
  final case class Cancelled(reason: String) extends Status
}

/* Block comments /* can nest */ in Scala.
 * TODO: persist orders */
class Order(val id: Long, lines: Seq[Line])(implicit ec: ExecutionContext) {
  private val history = ArrayBuffer.empty[Status]
  private lazy val index: MutableMap[String, Line] = MutableMap.from(lines.map(l => l.sku -> l))
  val MaxLines = 0x7F
  val ratio = 1.5e-3
  val small = .25f
  val big = 1_000_000L

  def total: BigDecimal = lines.map(l => l.price * l.quantity).sum

  def +(line: Line): Order = new Order(id, lines :+ line)

  def unary_! : Boolean = lines.isEmpty

  @tailrec
  private def countOpen(xs: List[Status], acc: Int = 0): Int = xs match {
    case Nil                     => acc
    case Status.Open :: rest     => countOpen(rest, acc + 1)
    case _ :: rest if acc > 99   => acc
    case _ :: rest               => countOpen(rest, acc)
  }

  def describe(status: Status): String = status match {
    case Status.Open              => s"order $id is open with ${lines.size} lines"
    case Status.Shipped           => f"order $id%08d shipped, total $total%.2f EUR"
    case Status.Cancelled(reason) => raw"cancelled: $reason (see C:\orders\$id)"
  }

  def fetch(): Future[Try[Int]] = Future {
    Try(lines.foldLeft(0)((sum, l) => sum + l.quantity))
  }

  def report: String =
    s"""Order #$id
       |  lines: ${lines.map { l => l.sku }.mkString(", ")}
       |  cost:  $$${total}\t(incl. tax)
       |""".stripMargin
}

enum Color(val rgb: Int):
  case Red   extends Color(0xFF0000)
  case Green extends Color(0x00FF00)

  def hex: String = f"#$rgb%06X"
end Color

extension (o: Order)
  inline def isBig: Boolean = o.total > BigDecimal(1000)

given Ordering[Line] with
  def compare(a: Line, b: Line): Int = a.sku.compareTo(b.sku)

object Main extends App {
  implicit val ec: ExecutionContext = ExecutionContext.global
  val order = new Order(42L, Seq(Line("A-1", 2, BigDecimal("9.99"))))
  val sep = '\t'
  val quote = '\''
  val sym = 'legacy
  val text = "tab\there \"quoted\" \u00e9 and a bad \q escape"
  val unfinished = "no closing quote
  for {
    i <- 1 to 3
    if i % 2 == 1
  } yield i * 2
  order.fetch().onComplete {
    case Success(n) => println(s"got $n items")
    case Failure(e) => Console.err.println(e.getMessage) // FIXME: retry
  }
  val `type` = classOf[Order]
  def notYet: Int = ???
  while (!order) { Thread.sleep(10) }
  println(order.describe(Status.Open))
}
